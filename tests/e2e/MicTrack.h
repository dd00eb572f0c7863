#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace e2e {

/// A microphone recording built from the test's voices, fed to a run with `--mic FILE@0`.
class MicTrack {
public:
    MicTrack(double seconds, int rate) : rate_(rate), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    /// Mixes the first channel of `voice` in from `at` seconds, scaled by `gain`.
    void Place(const engine::DecodedSound& voice, double at, float gain = 1.0f) {
        const auto from = static_cast<std::size_t>(at * rate_);
        const auto stride = static_cast<std::size_t>(voice.channels);
        for (std::size_t i = 0; i < voice.Frames() && from + i < samples_.size(); ++i) samples_[from + i] += voice.samples[i * stride] * gain;
    }

    bool Write(const std::filesystem::path& file) const { return engine::WriteWavFile(file, samples_, 1, rate_); }

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace e2e
