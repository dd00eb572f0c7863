/*
 * Makes sound clips and copies samples in and out of them. Load tries the mixer's cache and falls
 * back to LoadFile, which opens the file for its size and then either keeps just the path, for
 * playback from disk, or decodes all samples into data_. SetData and GetData treat data_ as a ring
 * and refuse a clip whose data_ is empty.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Both factors are widened before the multiplication, so a long clip with several channels cannot
// overflow int. The zero fill is what makes a new clip silent.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f) {}

AudioClip::AudioClip(FromFile, std::string name, std::filesystem::path file, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)), samples_(lengthSamples), channels_(channels), frequency_(frequency), streamFile_(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || channels > 8 || frequency <= 0) {
        Log::Warning("audio", "cannot make clip '" + name + "' of " + std::to_string(lengthSamples) + " samples, " +
                                  std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    SoundFileReader reader;
    if (!reader.Open(file)) return nullptr;
    // Checked before the casts below, which would otherwise cut a frame count that does not fit in
    // an int.
    if (reader.Frames() > std::numeric_limits<int>::max() || reader.Channels() > 8) {
        Log::Warning("audio", "sound file " + file.string() + " is too long or has too many channels to play");
        return nullptr;
    }
    // At 44100 Hz the limit is 882000 frames: a file of exactly that length is decoded, one frame
    // more is streamed. The streaming constructor is private, so std::make_shared cannot be used
    // here.
    if (static_cast<double>(reader.Frames()) > STREAM_AFTER_SECONDS * reader.Frequency())
        return std::shared_ptr<AudioClip>(new AudioClip(FromFile{}, file.stem().string(), file, static_cast<int>(reader.Frames()),
                                                        reader.Channels(), reader.Frequency()));
    std::optional<DecodedSound> sound = ReadSoundFile(file);
    if (!sound) return nullptr;
    const int frames = static_cast<int>(sound->Frames());
    // Create applies its size checks to the decoded values too; its silent buffer is then replaced
    // by the decoded one.
    auto clip = Create(file.stem().string(), frames, sound->channels, sound->frequency);
    if (!clip) return nullptr;
    clip->data_ = std::move(sound->samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Warning("audio", "no runtime to load " + std::string(assetPath) + " from");
        return nullptr;
    }
    AudioMixer* mixer = runtime->FindSystem<AudioMixer>();
    const std::string key(assetPath);
    if (mixer) {
        auto& cache = mixer->ClipCache();
        // A hit may be a null entry left by an earlier failure. Callers asking for the same path
        // share one object, so a SetData by one is heard by the others.
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    std::shared_ptr<AudioClip> clip;
    if (std::optional<std::filesystem::path> file = runtime->GetAssets().Resolve(assetPath)) clip = LoadFile(*file);
    // A clip that failed stays failed for this run: one log line, not one per play.
    if (mixer) mixer->ClipCache()[key] = clip;
    return clip;
}

namespace {
/// Copies `count` samples between a flat buffer and the clip's looping one, wrapping at its end.
template <class Copy>
void Wrapped(std::size_t total, std::size_t at, std::size_t count, Copy copy) {
    // Needs total above zero and at below total. With total 10, at 8 and count 5 it copies 2
    // samples at 8, then 3 at 0. When writing more than total, later laps overwrite earlier ones.
    std::size_t done = 0;
    while (done < count) {
        const std::size_t n = std::min(count - done, total - at);
        copy(done, at, n);
        done += n;
        at = (at + n) % total;
    }
}
}  // namespace

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (data_.empty() || offsetSamples < 0) return false;  // also refuses a clip played from its file
    // The offset counts frames while data_ counts samples: frame 5 of a stereo clip is sample 10.
    // The empty check above also keeps this modulo from dividing by zero.
    const std::size_t at = (static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_)) % data_.size();
    Wrapped(data_.size(), at, data.size(),
            [&](std::size_t from, std::size_t to, std::size_t n) { std::copy_n(data.data() + from, n, data_.data() + to); });
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (data_.empty() || offsetSamples < 0) return false;  // also refuses a clip played from its file
    const std::size_t at = (static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_)) % data_.size();
    // Wrapped passes the flat position first and the clip position second, so the lambda's names
    // are swapped compared with SetData.
    Wrapped(data_.size(), at, data.size(),
            [&](std::size_t to, std::size_t from, std::size_t n) { std::copy_n(data_.data() + from, n, data.data() + to); });
    return true;
}

}  // namespace engine
