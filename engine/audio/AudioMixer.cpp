/*
 * Sums the registered sources into one stereo block per frame and submits it to the device, and
 * moves microphone samples into the recording clip. Step drives both: capture in the Input phase,
 * mixing in the Audio phase. Sources are held as raw pointers, so each one unregisters before it
 * dies, and the destructor clears their pointers back to the mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer::AudioMixer(const Time& time, std::unique_ptr<AudioDevice> device)
    : time_(time), device_(std::move(device)) {
    AddGroup({.name = "kid", .volume = 1.0f, .pitchSemitones = KID_PITCH_SEMITONES});
    Log::Info("audio", "sound: " + device_->Describe());
}

AudioMixer::~AudioMixer() {
    // Sources outliving the mixer must not call back into it.
    for (AudioSource* s : sources_) s->mixer_ = nullptr;
    if (recording_.active) device_->StopCapture();
}

double AudioMixer::Now() const { return time_.TimeSinceStart(); }

MixerGroup* AudioMixer::Group(std::string_view name) {
    for (auto& g : groups_)
        if (g->name == name) return g.get();
    return nullptr;
}

MixerGroup& AudioMixer::AddGroup(MixerGroup group) {
    if (MixerGroup* existing = Group(group.name)) {
        *existing = std::move(group);
        return *existing;
    }
    // Each group has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    groups_.push_back(std::make_unique<MixerGroup>(std::move(group)));
    return *groups_.back();
}

void AudioMixer::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioMixer::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioMixer::Mix(float* stereo, int frames) {
    std::fill_n(stereo, 2 * frames, 0.0f);
    // A snapshot, in case a source goes away while mixing (it cannot today, but cheaply safe).
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* s = sources_[i];
        // Looked up by name for each block; a name that matches no group gives nullptr, which
        // plays at plain volume and pitch.
        const MixerGroup* group = s->OutputGroup().empty() ? nullptr : Group(s->OutputGroup());
        s->Render(stereo, frames, group);
    }
    // Applied after rendering, so silenced sources have still advanced.
    const float gain = away_ && away_() ? 0.0f : masterVolume_;
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i] * gain, -1.0f, 1.0f);
}

void AudioMixer::DrainMicrophone() {
    captured_.clear();
    device_->ReadCapture(Now(), captured_);
    if (!recording_.active || !recording_.clip || captured_.empty()) return;
    AudioClip& clip = *recording_.clip;
    const int length = clip.Samples();
    std::size_t n = captured_.size();
    if (!recording_.loop) n = std::min<std::size_t>(n, static_cast<std::size_t>(length - recording_.position));
    // Only the last buffer's worth matters when a long frame brought more than one.
    std::size_t skip = n > static_cast<std::size_t>(length) ? n - static_cast<std::size_t>(length) : 0;
    // With length 100, position 30 and 250 new samples, 150 are skipped and the last 100 go in
    // from frame 80, which is also the new position.
    const int start = static_cast<int>((recording_.position + static_cast<std::int64_t>(skip)) % length);
    clip.SetData(std::span<const float>(captured_.data() + skip, n - skip), start);
    recording_.position = static_cast<int>((recording_.position + static_cast<std::int64_t>(n)) % length);
    // Without looping, n was cut to the room left, so a position wrapped to 0 means the clip is
    // exactly full. It is then set to the length, to tell a finished recording from one not begun.
    if (!recording_.loop && recording_.position == 0 && n > 0) {
        recording_.position = length;
        recording_.active = false;
        device_->StopCapture();
    }
}

void AudioMixer::Step(FramePhase phase) {
    if (phase == FramePhase::Input) {
        DrainMicrophone();
    } else if (phase == FramePhase::Audio) {
        const int frames = device_->FramesToRender(time_.DeltaTime());
        if (frames <= 0) return;
        mix_.resize(static_cast<std::size_t>(2 * frames));
        Mix(mix_.data(), frames);
        device_->Submit(mix_.data(), frames);
    }
}

}  // namespace engine
