#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixer;
class ClipStream;
struct MixerGroup;
class PitchStream;

/// A sound emitter on an object. It plays its clip through the mixer; the play position
/// advances with the mixed output, so headless runs are exact to the sample.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Changing the clip stops what was playing.
    void Clip(std::shared_ptr<AudioClip> clip);

    /// Plays the clip; restarts it from the beginning if it was already playing.
    void Play();
    /// Like Play after this many seconds of output; 0 plays at once.
    void PlayDelayed(double seconds);
    /// Plays `clip` once from its start at `volumeScale` of the source's volume, over whatever
    /// the source plays, leaving its own clip alone (a key of an instrument over its song).
    /// Stop ends it too. Played at the clip's rate, without the group's pitch effect.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// One-shots still sounding.
    int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
    /// Stops (one-shots too) and rewinds to the start.
    void Stop();
    /// Holds the play position; IsPlaying reads false until UnPause.
    void Pause();
    void UnPause();
    /// Playing (or waiting out a PlayDelayed) and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }

    /// A muted source keeps playing (and advancing) in silence.
    bool Mute() const { return mute_; }
    void Mute(bool value) { mute_ = value; }
    /// Gain, 0 to 1.
    float Volume() const { return volume_; }
    void Volume(float value);
    bool Loop() const { return loop_; }
    void Loop(bool value) { loop_ = value; }
    /// Plays when the component is enabled.
    bool PlayOnAwake() const { return playOnAwake_; }
    void PlayOnAwake(bool value) { playOnAwake_ = value; }

    /// Play position in sample frames of the clip.
    int TimeSamples() const;
    void TimeSamples(int value);
    /// Play position in seconds of the clip.
    float Time() const;
    void Time(float seconds);

    /// Name of the mixer group the output goes through ("kid"); empty: straight to the mix.
    const std::string& OutputGroup() const { return group_; }
    void OutputGroup(std::string name) { group_ = std::move(name); }

    /// Magnitude spectrum of the most recent 2 × out.size() output samples of `channel`
    /// (0 left, 1 right) at the mixer's 48 kHz; out.size() a power of two from 64 to 8192.
    void GetSpectrumData(std::span<float> out, int channel, FftWindow window) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    /// Adds `frames` stereo frames of output, scaled by `groupGain`, into `mix`.
    void Render(float* mix, int frames, const MixerGroup* group);
    std::int64_t ClipIndex(std::int64_t virtualIndex) const;
    /// Sample `channel` of clip frame `index`, from memory or from the clip's file.
    float FrameSample(std::int64_t index, int channel);
    /// False when the clip plays from a file that cannot be read.
    bool ReadyToRead();
    void Rewind(std::int64_t origin);
    void Record(float left, float right);
    /// A stop or restart leaves what was sounding to ramp down to silence over a few
    /// milliseconds instead of jumping there (a pop every time one sound cuts off another).
    void StartTail();
    void RenderTail(float* mix, int frames);

    /// Adds the one-shots into `mix`; a finished one is dropped.
    void RenderOneShots(float* mix, int frames, float gain);

    static constexpr int TAIL_FRAMES = 240;  // 5 ms at the mixer's 48 kHz
    /// More at once than small fingers make; the oldest gives way to a new one.
    static constexpr std::size_t MAX_ONE_SHOTS = 16;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double cursor = 0.0;  // clip frames
        float volume = 1.0f;
    };
    std::vector<OneShot> oneShots_;
    float shotsLeft_ = 0.0f, shotsRight_ = 0.0f;  // what the one-shots added to the last rendered frame

    static constexpr std::size_t HISTORY = 16384;  // a power of two

    std::shared_ptr<AudioClip> clip_;
    AudioMixer* mixer_ = nullptr;
    std::string group_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    std::int64_t delayFrames_ = 0;
    // Position: clip frame `origin_` plus `cursor_` frames advanced since (fractional,
    // because clips play at their own rate).
    std::int64_t origin_ = 0;
    double cursorBase_ = 0.0;
    std::int64_t advanced_ = 0;  // output frames since origin_ was set (exact, no drift)
    double Cursor() const;
    std::unique_ptr<ClipStream> stream_;
    std::unique_ptr<PitchStream> pitch_;
    bool pitchStale_ = true;
    std::unique_ptr<std::array<float, 2 * HISTORY>> history_;
    std::size_t historyAt_ = 0;
    float lastLeft_ = 0.0f, lastRight_ = 0.0f;  // what the last rendered frame added to the mix
    float tailLeft_ = 0.0f, tailRight_ = 0.0f;
    int tailFrames_ = 0;
    mutable std::unique_ptr<SpectrumAnalyser> analyser_;
    mutable std::vector<float> spectrumScratch_;
};

}  // namespace engine
