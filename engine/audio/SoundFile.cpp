/*
 * Wraps libsndfile for decoding a file into memory, reading parts of an open file by position, and
 * writing 16-bit WAV. Samples pass as interleaved floats while lengths count frames, so a buffer
 * needs frames times channels values. A failed open is logged and reported to the caller. The
 * reader and writer own their handles and close them when destroyed.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::optional<DecodedSound> ReadSoundFile(const std::filesystem::path& file, std::size_t maxFrames) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!handle) {
        Log::Warning("audio", "cannot read sound file " + file.string() + ": " + sf_strerror(nullptr));
        return std::nullopt;
    }
    DecodedSound sound;
    sound.channels = info.channels;
    sound.frequency = info.samplerate;
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(handle);
        Log::Warning("audio", "sound file " + file.string() + " has no usable format");
        return std::nullopt;
    }
    // The limit applies before the buffer is sized, so a long file takes memory only for
    // maxFrames: 1000 stereo frames need 2000 floats.
    const auto frames = static_cast<sf_count_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.frames), maxFrames));
    sound.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_float(handle, sound.samples.data(), frames);
    sf_close(handle);
    // Decoding can yield fewer frames than the header announces; trimming removes the zeros that
    // would otherwise trail the sound.
    sound.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    return sound;
}

SoundFileReader::~SoundFileReader() {
    if (file_) sf_close(file_);
}

bool SoundFileReader::Open(const std::filesystem::path& file) {
    SF_INFO info{};
    file_ = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!file_) {
        Log::Warning("audio", "cannot read sound file " + file.string() + ": " + sf_strerror(nullptr));
        return false;
    }
    // Read seeks before each block, so the file must be seekable. An empty file is refused here,
    // though ReadSoundFile accepts one.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0 || !info.seekable) {
        Log::Warning("audio", "sound file " + file.string() + " cannot be played from the file");
        sf_close(file_);
        file_ = nullptr;
        return false;
    }
    frames_ = info.frames;
    channels_ = info.channels;
    frequency_ = info.samplerate;
    return true;
}

std::int64_t SoundFileReader::Read(std::int64_t start, float* out, std::int64_t frames) {
    if (!file_ || start < 0 || start >= frames_ || frames <= 0) return 0;
    if (sf_seek(file_, start, SEEK_SET) != start) return 0;
    // Stops at the file's end: asking for 8192 frames from 9000 in a 10000-frame file returns
    // 1000. The rest of `out` is left untouched, so the caller has to fill it.
    return sf_readf_float(file_, out, std::min(frames, frames_ - start));
}

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::filesystem::path& file, int channels, int frequency) {
    Close();
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = frequency;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_ = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!file_) {
        Log::Warning("audio", "cannot write sound file " + file.string() + ": " + sf_strerror(nullptr));
        return false;
    }
    // Clip instead of wrapping around when a mix goes past full scale.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    channels_ = channels;
    // The count restarts only when a new file opens; Close leaves it alone.
    frames_ = 0;
    return true;
}

void WavWriter::Write(const float* interleaved, std::size_t frames) {
    if (!file_ || frames == 0) return;
    // Counts the frames libsndfile reports as written, which can be fewer than requested.
    frames_ += static_cast<std::size_t>(sf_writef_float(file_, interleaved, static_cast<sf_count_t>(frames)));
}

void WavWriter::Close() {
    // Closing also completes the lengths in the WAV header.
    if (file_) sf_close(file_);
    file_ = nullptr;
}

bool WriteWavFile(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels, int frequency) {
    WavWriter writer;
    if (!writer.Open(file, channels, frequency)) return false;
    // Converts the sample count to frames; the writer's destructor then closes the file on return.
    writer.Write(interleaved.data(), interleaved.size() / static_cast<std::size_t>(channels));
    return true;
}

}  // namespace engine
