#pragma once
#include "game/character/BaseAudioPlayer.h"
#include "game/foundation/providers/IMusic.h"

/// The background music: one looping emitter of its own, registered as an external source of
/// itself so muting the player mutes the music.
class BGMAudioPlayer : public BaseAudioPlayer<BGMAudioPlayer>, public IMusic {
public:
    /// The general background music and the yoga scene's music (scene data).
    std::shared_ptr<engine::AudioClip> BGM;
    std::shared_ptr<engine::AudioClip> Yoga;

    BGMAudioPlayer() { Initialize(this); }

    /// Gives the clip to the music emitter and plays it at once; the delay is not used.
    void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) override;
    /// Plays the clip at this volume; an absent clip silences the music.
    void PlayBGM(std::shared_ptr<engine::AudioClip> clip, float volume);
    /// The general music (BGM) at this volume.
    void PlayBGM(float volume) override { PlayBGM(BGM, volume); }
    /// The yoga music (Yoga) at this volume.
    void PlayYoga(float volume) override { PlayBGM(Yoga, volume); }
    using BaseAudioPlayer::IsPaused;
    void IsPaused(bool paused) override { BaseAudioPlayer::IsPaused(paused); }
    void SetPause(bool paused) override;
    /// The music emitter (made on first use).
    engine::AudioSource& Emitter();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    const char* PlayerName() const override { return "BGM"; }

private:
    engine::Ref<engine::AudioSource> music_;
};
