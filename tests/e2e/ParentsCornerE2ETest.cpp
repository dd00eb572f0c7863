/*
 * Walks by script from the room through the information panel to the parents' corner and checks
 * the settings there, then how the language is chosen at start. ToTheGate holds the taps up to the
 * question, and Question plays them once in a separate save to learn what will be asked. The first
 * test adds the answer and two switch taps, then starts the program again on the same save to see
 * what was kept. The second changes LANG around each run and compares the reported language with
 * the voice clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GateKeys.h"
#include "e2e/ProgramRun.h"
#include "e2e/VisitTrace.h"

using e2e::ProgramRun;

namespace {

// Screen fractions (y up) at 1280x720: the room's information button, the parents' row of the
// information panel, and the corner's language and music switches.
constexpr double INFO[] = {0.178, 0.883};
constexpr double PARENTS_ROW[] = {0.461, 0.278};
constexpr double LANGUAGE_SWITCH[] = {0.793, 0.547};
constexpr double MUSIC_SWITCH[] = {0.379, 0.547};
// Seconds into the run, in the order the taps need: each one relies on the screen that the one
// before it opened.
constexpr double OPEN_INFO = 3.0, OPEN_PARENTS = 4.0, ANSWER = 5.0, LANGUAGE = 6.0, MUSIC = 7.0;

/// Into the information panel and the parents' row: the gate asks.
nlohmann::json ToTheGate() {
    nlohmann::json script = nlohmann::json::array();
    e2e::QuickTap(script, OPEN_INFO, INFO);
    e2e::QuickTap(script, OPEN_PARENTS, PARENTS_ROW);
    return script;
}

struct ParentsCornerE2E : ::testing::Test {
    const test::TempDir dir{"e2e-parents"};

    // The data folder is given apart from the name so that several runs can share one save. The
    // name must still be new each time, as it names the script and trace files.
    std::vector<nlohmann::json> Run(const std::string& name, const std::filesystem::path& data, const nlohmann::json& script, int frames,
                                    const std::string& extra = "") {
        const auto file = dir / (name + ".json");
        std::ofstream(file) << script.dump();
        const auto trace = dir / (name + ".jsonl");
        EXPECT_EQ(ProgramRun::Run("--headless --offline --frames " + std::to_string(frames) + " --data-dir '" + data.string() + "' --trace '" +
                                      trace.string() + "' --script '" + file.string() + "' " + extra,
                                  dir),
                  0);
        return ProgramRun::ReadTrace(trace);
    }
    /// The gate's question in the run of `script` (the same question every time).
    nlohmann::json Question(const std::string& name, const nlohmann::json& script) {
        // A save of its own keeps this first look from changing the one under test.
        const auto data = dir / (name + "-data");
        ProgramRun::TakeTheFirstRunGift(data);
        // 320 frames are about 5.3 s, enough to pass the tap on the parents' row at 4.0 s.
        const auto asked = ProgramRun::Events(Run(name, data, script, 320, "--no-render"), "parental_gate");
        EXPECT_EQ(asked.size(), 1u);
        // EXPECT does not stop the function, so an empty list gets here; at() then throws and
        // fails the test, where [] would be undefined.
        return asked.at(0);
    }
    std::filesystem::path Shot(const std::string& name) const { return dir / (name + ".png"); }
};

TEST_F(ParentsCornerE2E, TheGateAnsweredTheLanguageAndMusicChangedAndTheNextStartKeepsThem) {
    const auto data = dir / "data";
    ProgramRun::TakeTheFirstRunGift(data);
    nlohmann::json script = ToTheGate();
    // Asked before the answer is added: the probe has to play the bare way to the gate.
    const nlohmann::json asked = Question("probe", script);
    EXPECT_EQ(asked["destination"], "Gate_ToParents");
    for (const auto& tap : e2e::AnswerTheGate(asked, ANSWER)) script.push_back(tap);
    e2e::QuickTap(script, LANGUAGE, LANGUAGE_SWITCH);
    e2e::QuickTap(script, MUSIC, MUSIC_SWITCH);
    // Frame 350 is at 5.8 s, after the answer and before the language tap at 6.0 s; frame 490 is
    // at 8.2 s, after both switches.
    const auto first = Run("first", data, script, 500,
                           "--screenshot 350:'" + Shot("corner-en").string() + "' --screenshot 490:'" + Shot("corner-es").string() + "'");
    std::vector<std::string> changed;
    for (const auto& e : ProgramRun::Events(first, "parent_setting")) changed.push_back(e["key"].get<std::string>() + "=" + e["value"].get<std::string>());
    EXPECT_EQ(changed, (std::vector<std::string>{"Parents_Language=es", "Parents_Music=off"}));

    // The same save, with no answer this time. Frame 170 is at 2.8 s, before the panel is opened,
    // and frame 310 at 5.2 s, with the gate still asking.
    const auto next = Run("next", data, ToTheGate(), 320,
                          "--screenshot 170:'" + Shot("room-es").string() + "' --screenshot 310:'" + Shot("gate-es").string() + "'");
    const auto settings = ProgramRun::Events(next, "parent_settings");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]["language"], "es");
    EXPECT_EQ(settings[0]["music"], false);
    EXPECT_EQ(settings[0]["kidLock"], false);
    const auto spoken = ProgramRun::Events(next, "gate_voice");
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0]["clip"], "sounds/gate/ask_grown_up_es.wav");
    for (const char* shot : {"corner-en", "corner-es", "room-es", "gate-es"}) EXPECT_GT(std::filesystem::file_size(Shot(shot)), 10'000u) << shot;

    // The save still holds Spanish here, so "en" can only come from the flag.
    const auto english = Run("flag", data, nlohmann::json::array(), 30, "--no-render --lang en");
    EXPECT_EQ(ProgramRun::Events(english, "parent_settings").at(0)["language"], "en") << "--lang wins over the saved choice";
}

// The real program's choice of language: the flag over the desktop's LANG, any region of French
// is French, and a language without phrases or voice shows and says English.
TEST_F(ParentsCornerE2E, TheFlagOrTheDesktopLanguagePicksTheTextsAndTheGatesVoice) {
    // The reported language and the voice are separate expectations because they can differ:
    // German is reported as "de" while the gate speaks the English clip.
    struct Case {
        const char* name;
        const char* locale;
        const char* flags;
        const char* language;
        const char* voice;
    };
    const Case cases[] = {{"flag", "en_US.UTF-8", "--lang fr", "fr", "sounds/gate/ask_grown_up_fr.wav"},
                          {"canada", "fr_CA.UTF-8", "", "fr", "sounds/gate/ask_grown_up_fr.wav"},
                          {"german", "de_DE.UTF-8", "", "de", "sounds/gate/ask_grown_up_en.wav"}};
    const char* before = std::getenv("LANG");
    // Copied because setenv may invalidate the pointer getenv gave; afterwards before only tells
    // whether LANG was set at all.
    const std::string kept = before ? before : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = dir / (std::string(c.name) + "-data");
        ProgramRun::TakeTheFirstRunGift(data);
        ::setenv("LANG", c.locale, 1);
        // The program inherits LANG from this process. It is put back right after the run, before
        // the ASSERT below can leave the test with it changed.
        const auto run = Run(c.name, data, ToTheGate(), 320, std::string("--no-render ") + c.flags);
        if (before) ::setenv("LANG", kept.c_str(), 1);
        else ::unsetenv("LANG");
        EXPECT_EQ(ProgramRun::Events(run, "parent_settings").at(0)["language"], c.language);
        const auto spoken = ProgramRun::Events(run, "gate_voice");
        ASSERT_EQ(spoken.size(), 1u);
        EXPECT_EQ(spoken[0]["clip"], c.voice);
    }
}

}  // namespace
