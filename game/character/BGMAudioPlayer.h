#pragma once
#include "game/character/BaseAudioPlayer.h"

/// The background music: one looping emitter of its own, registered as an external source of
/// itself so muting the player mutes the music.
class BGMAudioPlayer : public BaseAudioPlayer<BGMAudioPlayer> {
public:
    /// The general background music and the yoga scene's music (scene data).
    std::shared_ptr<engine::AudioClip> BGM;
    std::shared_ptr<engine::AudioClip> Yoga;

    BGMAudioPlayer() { Initialize(this); }

    /// Gives the clip to the music emitter and plays it at once; the delay is not used.
    void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) override;
    /// Plays the clip at this volume; an absent clip silences the music.
    void PlayBGM(std::shared_ptr<engine::AudioClip> clip, float volume);
    void SetPause(bool paused);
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
