#pragma once
#include "engine/core/Event.h"
#include "game/character/BaseAudioPlayer.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/providers/IMenuAudio.h"

/// What the menu player asks of the home-scene character: keep the voice repeater from
/// recording a sound the game itself plays. The home character implements and provides it.
class IRepeaterPause {
public:
    virtual ~IRepeaterPause() = default;
    /// Pauses the repeater for the larger of its minimum pause and the clip's length, plus `extra` seconds.
    virtual void DisableRepeaterTemporarily(std::shared_ptr<engine::AudioClip> clip, float extra) = 0;
};

/// The interface sounds (click, coin, level up); while the home scene is loaded each one
/// pauses the boy's voice repeater so he does not repeat the game.
class MenuAudioPlayer : public BaseAudioPlayer<MenuAudioPlayer>, public IMenuAudio {
public:
    std::shared_ptr<engine::AudioClip> coinReward;
    std::shared_ptr<engine::AudioClip> btnClick;
    std::shared_ptr<engine::AudioClip> levelUp;
    /// The home-scene character while the home scene is loaded.
    engine::Ref<IRepeaterPause> player;

    MenuAudioPlayer() { Initialize(this); }

    void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) override;
    void PlayBtnAudio() override;
    using BaseAudioPlayer::IsPaused;
    void IsPaused(bool paused) override { BaseAudioPlayer::IsPaused(paused); }
    void PlayCoinAudio() override;
    void PlayLvlUpAudio() override;
    /// Takes the home-scene character: the run's IRepeaterPause.
    void OnStartScene();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    const char* PlayerName() const override { return "Menu"; }

private:
    engine::ScopedSubscription startScene_;
};
