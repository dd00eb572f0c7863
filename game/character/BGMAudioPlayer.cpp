/*
 * Plays all music through a single looping source, made by whichever call needs it first and
 * listed among the external emitters so that Mute and SetVolume reach it.
 */
#include "game/character/BGMAudioPlayer.h"

#include "game/ui/parents/ParentSettings.h"

// Scene controllers find the music through this IMusic registration.
void BGMAudioPlayer::OnCreate() { GetRuntime().Provide<IMusic>(*this); }

void BGMAudioPlayer::OnStart() { Emitter(); }

engine::AudioSource& BGMAudioPlayer::Emitter() {
    if (!music_) {
        engine::AudioSource& s = Host().AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
            a.PlayOnAwake(true);
            a.Loop(true);
            // Through its own group, so the parents' "music off" silences it whoever unpauses it.
            a.OutputGroup(ParentSettings::MUSIC_GROUP);
        });
        music_ = &s;
        engine::AudioSource* own[] = {&s};
        AddExternalSources(own);
    }
    return *music_;
}

void BGMAudioPlayer::OnDestroy() {
    // Reads music_ directly, since Emitter() would create a source during teardown.
    if (music_) {
        engine::AudioSource* own[] = {music_.Get()};
        RemoveExternalSources(own);
    }
}

void BGMAudioPlayer::PlayAudio(std::shared_ptr<engine::AudioClip> clip, float /*delay*/) {
    engine::AudioSource& s = Emitter();
    if (clip) Trace(*clip);
    s.Clip(std::move(clip));
    s.Play();
}

void BGMAudioPlayer::PlayBGM(std::shared_ptr<engine::AudioClip> clip, float volume) {
    PlayAudio(std::move(clip), 0.0f);
    // Replaces any volume set earlier through SetVolume.
    Emitter().Volume(volume);
}

// Pauses the source itself and leaves the IsPaused flag alone, which mutes instead.
void BGMAudioPlayer::SetPause(bool paused) { paused ? Emitter().Pause() : Emitter().UnPause(); }
