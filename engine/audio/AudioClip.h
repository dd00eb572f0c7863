#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound: interleaved float samples, full scale 1.0, held in memory or, for long music, read
/// from its file as it plays. Clips are shared between the sources that play them, so they
/// travel as std::shared_ptr.
class AudioClip {
public:
    /// Files longer than this play from the file; shorter ones (effects, voices) are decoded.
    static constexpr double STREAM_AFTER_SECONDS = 20.0;

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    /// A silent clip of `lengthSamples` frames; nullptr (and a log line) for nonsense sizes.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    /// A WAV, OGG or FLAC file, decoded or (when long) read as it plays; nullptr (and a log
    /// line) when missing or unreadable.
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

    /// The file a long clip plays from; empty when the samples are in memory.
    const std::filesystem::path& StreamFile() const { return streamFile_; }
    bool Streamed() const { return !streamFile_.empty(); }

    /// Writes interleaved samples from frame `offsetSamples`, wrapping past the end (false for a
    /// clip that plays from its file).
    bool SetData(std::span<const float> data, int offsetSamples);
    /// Reads interleaved samples from frame `offsetSamples`, wrapping past the end (false for a
    /// clip that plays from its file).
    bool GetData(std::span<float> data, int offsetSamples) const;

    /// Interleaved samples, Samples() × Channels() of them; empty when Streamed().
    const std::vector<float>& Data() const { return data_; }
    std::vector<float>& MutableData() { return data_; }

private:
    struct FromFile {};
    AudioClip(FromFile, std::string name, std::filesystem::path file, int lengthSamples, int channels, int frequency);

    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
    std::filesystem::path streamFile_;
};

}  // namespace engine
