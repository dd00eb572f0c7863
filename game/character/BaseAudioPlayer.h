#pragma once
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/foundation/Singleton.h"

/// Shared base of the music, menu and scene sound players: one current instance per type, a
/// pool of its own emitters that grows only while all are busy with other clips, and external
/// emitters that others register so they are muted together.
template <class T>
class BaseAudioPlayer : public Singleton<T> {
public:
    struct EmitterEntry {
        engine::Ref<engine::AudioSource> source;
        bool isExternal = false;
    };

    /// Volume given to pooled emitters created from now on.
    float volume = 1.0f;

    bool IsPaused() const { return isPaused_; }
    /// Stores the flag, then mutes (true) or unmutes (false) every emitter.
    void IsPaused(bool value) {
        isPaused_ = value;
        value ? Mute() : UnMute();
    }
    void Mute() { SetMuted(true); }
    void UnMute() { SetMuted(false); }
    void SetVolume(float val) {
        for (auto& e : emitters_)
            if (e.source) e.source->Volume(val);
        volume = val;
    }

    /// Plays on a free pooled emitter (or the one already playing this clip, restarted), making
    /// a new one only when every pooled emitter is busy. Seconds of delay apply to a new one.
    virtual void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) {
        if (!clip) return;
        Trace(*clip);
        for (auto& e : emitters_) {
            if (e.isExternal || !e.source) continue;
            engine::AudioSource& s = *e.source;
            if (s.IsPlaying() && s.Clip() != clip) continue;
            if (!s.IsPlaying()) s.Clip(clip);
            s.Stop();
            s.Play();
            return;
        }
        engine::AudioSource& s = this->Host().template AddComponent<engine::AudioSource>([&](engine::AudioSource& a) {
            a.PlayOnAwake(false);
            a.Clip(clip);
            a.Volume(volume);
        });
        emitters_.push_back({&s, false});
        delay > 0.0f ? s.PlayDelayed(delay) : s.Play();
    }

    /// Appends each emitter as external; absent ones are skipped.
    void AddExternalSources(std::span<engine::AudioSource* const> sources) {
        for (engine::AudioSource* s : sources)
            if (s) emitters_.push_back({s, true});
    }
    /// Removes, for each emitter, the first entry that holds it.
    void RemoveExternalSources(std::span<engine::AudioSource* const> sources) {
        for (engine::AudioSource* s : sources) {
            auto it = std::find_if(emitters_.begin(), emitters_.end(), [&](const EmitterEntry& e) { return e.source.Get() == s; });
            if (it != emitters_.end()) emitters_.erase(it);
        }
    }

    const std::vector<EmitterEntry>& Emitters() const { return emitters_; }

protected:
    /// Who is named in the "sound_played" trace line.
    virtual const char* PlayerName() const = 0;
    void Trace(const engine::AudioClip& clip) {
        this->GetRuntime().GetTrace().Write("sound_played", {{"clip", clip.Name()}, {"player", PlayerName()}});
    }

    std::vector<EmitterEntry> emitters_;

private:
    void SetMuted(bool muted) {
        for (auto& e : emitters_)
            if (e.source) e.source->Mute(muted);
    }
    bool isPaused_ = false;
};
