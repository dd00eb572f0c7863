/*
 * Checks that a promo link given at start opens only after the right answer at the parental gate.
 * A first run without taps reads the question and its answer from the trace. Two further runs then
 * tap a wrong and the right button through generated scripts, which works only because the same
 * question comes up again. The fixture gives the runs one temporary folder, and each run's name
 * keeps its save, log and trace apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {

// A promo worth offering and one that must never open, both given at start.
const std::string PUSH = "--push promo=https://bimbly.example/news --push promo=file:///etc/passwd";
// At 60 frames a second the screenshot at frame 30 comes half a second before this tap, so it
// shows the gate unanswered; 90 frames leave half a second for the result.
constexpr double TAP_AT = 1.0;

struct GateRun {
    std::vector<nlohmann::json> trace;
    std::string log;
};

std::vector<std::string> Results(const std::vector<nlohmann::json>& trace, const char* event) {
    std::vector<std::string> results;
    for (const auto& line : ProgramRun::Events(trace, event)) results.push_back(line["result"]);
    return results;
}

struct ParentalGateE2E : ::testing::Test {
    const test::TempDir dir{"e2e-gate"};

    // Use a new `name` for each run in a test, or it would start on the save of an earlier one.
    GateRun Run(const std::string& name, const std::string& extra) {
        const auto data = dir / name;
        const auto trace = dir / (name + ".jsonl");
        // The ASSERT macros need a void function, so a bad exit code is recorded here and the
        // run's output is still returned.
        EXPECT_EQ(ProgramRun::Run("--headless --data-dir '" + data.string() + "' --trace '" + trace.string() + "' " + PUSH + " " + extra, dir), 0);
        std::ifstream log(data / "bimbly.log");
        return {ProgramRun::ReadTrace(trace), std::string((std::istreambuf_iterator<char>(log)), {})};
    }

    /// A script that taps the gate's number button `index` (the buttons sit in a row below the
    /// middle of the 1280x720 screen, 190 pixels apart).
    std::filesystem::path TapScript(const std::string& name, int index) {
        // Button 0 lies 285 pixels left of the middle, at x = 0.277, and button 3 as far to the
        // right, at 0.723. y grows upwards, so a value below 0.5 is under the middle.
        const double x = 0.5 + (-285.0 + 190.0 * index) / 1280.0;
        const double y = 0.5 - 130.0 / 720.0;
        const nlohmann::json script = nlohmann::json::array({{{"t", TAP_AT}, {"touch", "down"}, {"x", x}, {"y", y}},
                                                             {{"t", TAP_AT + 0.05}, {"touch", "up"}, {"x", x}, {"y", y}}});
        const auto file = dir / (name + "-script.json");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a run reads it.
        std::ofstream(file) << script.dump();
        return file;
    }
};

TEST_F(ParentalGateE2E, APushPromoWaitsForTheGrownUpAndTheBadOneIsIgnored) {
    // The run is the same every time (one seed, the virtual clock): a first look at the
    // question tells the taps of the runs that answer it.
    const GateRun probe = Run("probe", "--frames 20 --no-render");
    const auto asked = ProgramRun::Events(probe.trace, "parental_gate");
    ASSERT_EQ(asked.size(), 1u);
    const std::vector<int> choices = asked[0]["choices"];
    const int answer = asked[0]["answer"];
    // With choices 3, 7, 5, 9 and answer 5, `right` is 2 and `wrong` is 3. If `right` were 3, the
    // remainder would bring `wrong` back to button 0.
    const int right = static_cast<int>(std::find(choices.begin(), choices.end(), answer) - choices.begin());
    const int wrong = (right + 1) % 4;
    // The results follow the order of the links in PUSH: the https one is offered, the file one
    // ignored.
    EXPECT_EQ(Results(probe.trace, "push_promo"), (std::vector<std::string>{"offered", "ignored"}));
    EXPECT_NE(probe.log.find("ignoring a promo link that is neither https: nor a store address: 'file:///etc/passwd'"), std::string::npos);
    EXPECT_NE(probe.log.find("no push messaging on this machine: unavailable"), std::string::npos);
    EXPECT_TRUE(ProgramRun::Events(probe.trace, "open_address").empty()) << "nothing opens before an answer";

    struct Case {
        const char* name;
        int tap;
        const char* lang;
        std::vector<std::string> results;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"wrong", wrong, "en", {"asked", "wrong"}, {}},
        {"right", right, "es", {"asked", "right"}, {"https://bimbly.example/news"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shot = dir / (std::string("gate-") + c.lang + ".png");
        const GateRun run = Run(c.name, "--frames 90 --lang " + std::string(c.lang) + " --script '" +
                                            TapScript(c.name, c.tap).string() + "' --screenshot 30:'" + shot.string() + "'");
        const auto gate = ProgramRun::Events(run.trace, "parental_gate");
        ASSERT_FALSE(gate.empty());
        // If the choices differed, the tap worked out from the first look would land on an
        // unrelated number.
        EXPECT_EQ(gate[0]["choices"], asked[0]["choices"]) << "the same question as the first look";
        EXPECT_EQ(Results(run.trace, "parental_gate"), c.results);
        std::vector<std::string> opened;
        for (const auto& line : ProgramRun::Events(run.trace, "open_address")) opened.push_back(line["address"]);
        EXPECT_EQ(opened, c.opened);
        // file_size throws if the file is missing, which fails the test too. These runs leave out
        // --no-render because they need a picture.
        EXPECT_GT(std::filesystem::file_size(shot), 10'000u) << "a screenshot of the gate";
    }
}

}  // namespace
