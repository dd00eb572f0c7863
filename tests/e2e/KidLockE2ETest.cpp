#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GateKeys.h"
#include "e2e/ProgramRun.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

using e2e::ProgramRun;

namespace {

// The window's close request, a wrong answer, the close again, the right answer. The first
// question stays up five seconds: a window on a loaded machine draws fewer frames a second, and
// the screenshot's frame must still fall while it shows.
constexpr double FIRST_CLOSE = 3.0, WRONG_TAP = 8.0, SECOND_CLOSE = 9.0, RIGHT_TAP = 10.0;
constexpr int KID_LOCK_FRAMES = 900;
// The lock plays full screen: the virtual X server's screen, and the probes' size to match it
// (the gate's keys lie where the screen's shape puts them).
const glm::vec2 SCREEN{1280, 1024};
const std::string PROBE = "--headless --no-render --size 1280x1024";

/// A save past the first-run gift with the kid lock on and the music off (so the prompt is heard clearly).
void LockedSave(const std::filesystem::path& data) {
    ProgramRun::TakeTheFirstRunGift(data);
    auto database = engine::Database::Open(data / "save.db");
    engine::KeyValueStore store(*database);
    store.SetInt("Parents_KidLock", 1);
    store.SetInt("Parents_Music", 0);
    store.Save();
}

nlohmann::json Close(double t) { return {{"t", t}, {"app", "quit"}}; }

struct KidLockE2E : ::testing::Test {
    const test::TempDir dir{"e2e-kid-lock"};

    std::vector<nlohmann::json> Run(const std::string& name, const nlohmann::json& script, const std::string& launcher,
                                    const std::string& extra) {
        LockedSave(ProgramRun::DataIn(dir / name));
        return ProgramRun::Play(launcher, "--offline " + extra, script, KID_LOCK_FRAMES, dir / name);
    }

    /// The whole script, its two answers found by headless runs that stop at each question (a
    /// scripted run meets the same questions, in a window too).
    nlohmann::json Script() {
        nlohmann::json script = nlohmann::json::array({Close(FIRST_CLOSE)});
        const auto first = ProgramRun::Events(Run("probe1", script, "", PROBE), "parental_gate");
        EXPECT_FALSE(first.empty());
        for (const auto& tap : e2e::AnswerTheGate(first.at(0), WRONG_TAP, false, SCREEN)) script.push_back(tap);
        script.push_back(Close(SECOND_CLOSE));
        const auto second = ProgramRun::Events(Run("probe2", script, "", PROBE), "parental_gate");
        EXPECT_EQ(second.size(), 3u) << "asked, wrong, asked";
        for (const auto& tap : e2e::AnswerTheGate(second.at(2), RIGHT_TAP, true, SCREEN)) script.push_back(tap);
        return script;
    }
};

std::vector<std::string> GateResults(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> results;
    for (const auto& e : ProgramRun::Events(trace, "parental_gate")) results.push_back(e["result"]);
    return results;
}

/// Whether the run ended by the gate's answer (the quit path) before its last frame.
double EndedAt(const std::vector<nlohmann::json>& trace) { return trace.empty() ? 0.0 : trace.back().value("t", 0.0); }

TEST_F(KidLockE2E, InAWindowTheCloseShowsTheGateAWrongAnswerStaysAndTheRightOneEndsItWithTheSaveWritten) {
    if (const std::string why = ProgramRun::WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const nlohmann::json script = Script();
    const auto shot = dir / "window-gate.png";
    const auto trace = Run("window", script, ProgramRun::ON_A_1280x1024_SCREEN, "--screenshot 200:'" + shot.string() + "'");
    EXPECT_EQ(GateResults(trace), (std::vector<std::string>{"asked", "wrong", "asked", "right"}));
    EXPECT_EQ(ProgramRun::Events(trace, "kid_lock").size(), 2u) << "each close was held";
    EXPECT_EQ(ProgramRun::Events(trace, "gate_voice").size(), 2u) << "each question said aloud";
    EXPECT_LT(EndedAt(trace), KID_LOCK_FRAMES / 60.0 - 1.0) << "the right answer ended the run before its last frame";
    EXPECT_GT(std::filesystem::file_size(shot), 10'000u) << "a picture of the gate in the window";
    // The quit path saved: the run's session and the statistics record are on disk.
    auto database = engine::Database::Open(ProgramRun::DataIn(dir / "window") / "save.db");
    const engine::KeyValueStore saved(*database);
    EXPECT_EQ(saved.GetInt("SessionCounter").value_or(0), 1);
    EXPECT_TRUE(saved.GetString("PlayerInfoJsonData").has_value());
    EXPECT_EQ(saved.GetInt("Parents_KidLock").value_or(0), 1) << "the lock stays on";
}

TEST_F(KidLockE2E, TheAudioHoldsTheSpokenPrompt) {
    const auto audio = dir / "out.wav";
    const auto trace = Run("audio", nlohmann::json::array({Close(FIRST_CLOSE)}), "", "--headless --no-render --audio-out '" + audio.string() + "'");
    const auto spoken = ProgramRun::Events(trace, "gate_voice");
    ASSERT_EQ(spoken.size(), 1u);
    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound);
    auto rms = [&](double from, double seconds) {
        const auto first = static_cast<std::size_t>(from * sound->frequency) * static_cast<std::size_t>(sound->channels);
        const auto count = static_cast<std::size_t>(seconds * sound->frequency) * static_cast<std::size_t>(sound->channels);
        double sum = 0.0;
        for (std::size_t i = first; i < first + count && i < sound->samples.size(); ++i) sum += sound->samples[i] * sound->samples[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const double asked = spoken[0]["t"];
    // His hello has ended by then; nothing else speaks until the prompt.
    EXPECT_GT(rms(asked, 1.5), 4.0 * rms(asked - 0.5, 0.5)) << "a voice where the room was quiet";
}

}  // namespace
