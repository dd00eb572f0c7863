#pragma once
#include <filesystem>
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
std::optional<DecodedSound> ReadSoundFile(const std::filesystem::path& file);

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
