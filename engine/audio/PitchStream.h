#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

/// Pitch shift of one playing voice with SoundTouch, kept sample-aligned with its input:
/// output frame i belongs to input frame i, so a source's play position still names the sample
/// being heard. SoundTouch needs a few thousand frames of look-ahead before it gives output;
/// the stream feeds the clip ahead of the play position to hide that latency.
class PitchStream {
public:
    /// Fills `frames` interleaved input frames starting at stream index `from`.
    using Reader = std::function<void(std::int64_t from, int frames, float* out)>;

    PitchStream();
    ~PitchStream();
    PitchStream(const PitchStream&) = delete;
    PitchStream& operator=(const PitchStream&) = delete;

    /// Starts a new stream at index 0.
    void Reset(int channels, int frequency, float semitones);
    /// Makes output frames up to (not including) `upTo` available.
    void Produce(std::int64_t upTo, const Reader& read);
    /// Output sample of frame `index`, channel `channel`; 0 outside what was produced.
    float At(std::int64_t index, int channel) const {
        const std::int64_t local = index - base_;
        if (local < 0 || local >= Available()) return 0.0f;
        return out_[static_cast<std::size_t>(local * channels_ + channel)];
    }
    /// Forgets output before `index`.
    void Discard(std::int64_t index);
    float Semitones() const { return semitones_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }

private:
    std::int64_t Available() const { return static_cast<std::int64_t>(out_.size()) / channels_; }

    std::unique_ptr<soundtouch::SoundTouch> touch_;
    std::vector<float> out_;
    std::vector<float> chunk_;
    std::int64_t base_ = 0;
    std::int64_t fed_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    float semitones_ = 0.0f;
};

}  // namespace engine
