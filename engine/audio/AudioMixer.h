#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class Time;

/// Mixes every playing source into 48 kHz stereo on the main thread, once per frame, and
/// hands the result to the device. Also drains the microphone at the start of the frame.
class AudioMixer : public System {
public:
    static constexpr int OUTPUT_FREQUENCY = 48000;
    /// How far the "kid" group raises a voice: high and funny, still clear.
    static constexpr float KID_PITCH_SEMITONES = 7.0f;

    AudioMixer(const Time& time, std::unique_ptr<AudioDevice> device);
    ~AudioMixer() override;

    void Step(FramePhase phase) override;

    /// The group of that name, or nullptr. "kid" exists from the start.
    MixerGroup* Group(std::string_view name);
    /// Adds (or replaces the settings of) a group.
    MixerGroup& AddGroup(MixerGroup group);

    /// Gain of the whole mix, 0..1 (one volume for everything).
    float MasterVolume() const { return masterVolume_; }
    void MasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

    /// While `away` answers true (the game sent to the background) the mix is silent: the
    /// sources play on unheard, and are heard again, where they have got to, once it is back.
    void SilentWhile(std::function<bool()> away) { away_ = std::move(away); }

    AudioDevice& Device() { return *device_; }
    /// Renders `frames` frames of every playing source into `stereo` (2 × frames values).
    void Mix(float* stereo, int frames);

    std::unordered_map<std::string, std::shared_ptr<AudioClip>>& ClipCache() { return clips_; }

    /// Microphone state behind the static Microphone calls.
    struct Recording {
        std::shared_ptr<AudioClip> clip;
        std::string device;
        bool loop = false;
        bool active = false;
        int position = 0;
    };
    Recording& MicRecording() { return recording_; }
    /// The microphone was asked for and refused: said once per run, then silence.
    bool& MicRefusalLogged() { return micRefusalLogged_; }
    double Now() const;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void DrainMicrophone();

    const Time& time_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::vector<AudioSource*> sources_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<float> mix_;
    std::vector<float> captured_;
    Recording recording_;
    bool micRefusalLogged_ = false;
    float masterVolume_ = 1.0f;
    std::function<bool()> away_;
};

}  // namespace engine
