#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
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

/// The voices recorded for the tests: a sentence, with the seconds its speech begins and ends
/// in its file, and two words said quietly with a pause between them.
struct TestVoices {
    std::optional<engine::DecodedSound> sentence, quietWords;
    double onset = 0.0, offset = 0.0;

    static TestVoices Read() {
        const std::string data = BIMBLY_TEST_DATA;
        TestVoices voices{engine::ReadSoundFile(data + "/speech.wav"), engine::ReadSoundFile(data + "/quiet_words.wav")};
        std::ifstream info(data + "/speech.json");
        const nlohmann::json times = nlohmann::json::parse(info);
        voices.onset = times["onset"].get<double>();
        voices.offset = times["offset"].get<double>();
        return voices;
    }

    /// Both read, at one rate.
    bool Usable() const { return sentence && quietWords && sentence->frequency == quietWords->frequency; }

    /// Writes a recording of `seconds` in which the sentence's speech begins at `answerAt` and
    /// the quiet words at `quietAt`.
    bool WriteMic(const std::filesystem::path& file, double seconds, double answerAt, double quietAt) const {
        MicTrack mic(seconds, sentence->frequency);
        mic.Place(*sentence, answerAt - onset);
        mic.Place(*quietWords, quietAt);
        return mic.Write(file);
    }
};

}  // namespace e2e
