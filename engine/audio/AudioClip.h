#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound in memory: interleaved float samples, full scale 1.0. Clips are shared between the
/// sources that play them, so they travel as std::shared_ptr.
class AudioClip {
public:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    /// A silent clip of `lengthSamples` frames; nullptr (and a log line) for nonsense sizes.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    /// Decodes a WAV, OGG or FLAC file; nullptr (and a log line) when missing or unreadable.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    /// A clip by asset path ("sounds/ui/click.wav"), decoded once per runtime and then shared.
    static std::shared_ptr<AudioClip> Load(std::string_view assetPath);

    const std::string& Name() const { return name_; }
    void Name(std::string value) { name_ = std::move(value); }
    /// Length in sample frames (one frame holds one sample per channel).
    int Samples() const { return samples_; }
    int Channels() const { return channels_; }
    /// Samples per second.
    int Frequency() const { return frequency_; }
    /// Length in seconds.
    float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    /// Writes interleaved samples from frame `offsetSamples`, wrapping past the end.
    bool SetData(std::span<const float> data, int offsetSamples);
    /// Reads interleaved samples from frame `offsetSamples`, wrapping past the end.
    bool GetData(std::span<float> data, int offsetSamples) const;

    /// Interleaved samples, Samples() × Channels() of them.
    const std::vector<float>& Data() const { return data_; }
    std::vector<float>& MutableData() { return data_; }

private:
    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine
