#pragma once
#include "game/character/BaseAudioPlayer.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/providers/ISceneAudio.h"

/// Stands for the current scene's sounds so they can be muted together while a panel is
/// open (the panel stack sets IsPaused) and from a level-up on.
class SceneAudioPlayer : public BaseAudioPlayer<SceneAudioPlayer>, public ISceneAudio {
public:
    SceneAudioPlayer() { Initialize(this); }

    bool IsPaused() const override { return BaseAudioPlayer::IsPaused(); }
    void IsPaused(bool paused) override { BaseAudioPlayer::IsPaused(paused); }
    void OnLevelUp(int level, bool isLevelUp);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    const char* PlayerName() const override { return "Scene"; }

private:
    engine::ScopedSubscription levelUp_;
};
