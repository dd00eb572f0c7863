#pragma once
#include "game/character/BaseAudioPlayer.h"
#include "game/ui/panels/ISceneSoundControl.h"

/// Stands for the current scene's sounds so they can be muted together while a panel is
/// open (the panel stack sets IsPaused) and from a level-up on.
class SceneAudioPlayer : public BaseAudioPlayer<SceneAudioPlayer>, public ISceneSoundControl {
public:
    SceneAudioPlayer() { Initialize(this); }

    using BaseAudioPlayer::IsPaused;
    void IsPaused(bool paused) override { BaseAudioPlayer::IsPaused(paused); }
    void OnLevelUp(int level, bool isLevelUp);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    const char* PlayerName() const override { return "Scene"; }
};
