#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace engine {

/// Decoded samples of a sound file.
struct DecodedSound {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
    std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

/// Reads WAV/OGG/FLAC (anything libsndfile knows); nothing and a log line on failure.
/// At most `maxFrames` sample frames are decoded.
std::optional<DecodedSound> ReadSoundFile(const std::filesystem::path& file,
                                          std::size_t maxFrames = std::numeric_limits<std::size_t>::max());

/// Reads a sound file piece by piece, for sounds too long to hold decoded.
class SoundFileReader {
public:
    SoundFileReader() = default;
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    /// False (and a log line) when the file cannot be read.
    bool Open(const std::filesystem::path& file);
    std::int64_t Frames() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    /// Reads up to `frames` interleaved frames from frame `start`; returns how many it read.
    std::int64_t Read(std::int64_t start, float* out, std::int64_t frames);

private:
    SNDFILE* file_ = nullptr;
    std::int64_t frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
};

/// Writes 16-bit PCM WAV incrementally; the header is finished when it is closed or destroyed.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// False (and a log line) when the file cannot be created.
    bool Open(const std::filesystem::path& file, int channels, int frequency);
    void Write(const float* interleaved, std::size_t frames);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    std::size_t FramesWritten() const { return frames_; }

private:
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    std::size_t frames_ = 0;
};

/// Writes a whole WAV file (16-bit PCM) at once.
bool WriteWavFile(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels, int frequency);

}  // namespace engine
