/*
 * Starts the program with two promo links and checks in its trace and log what the parental gate
 * lets through. Run plays the program once in a data folder named after the run and returns both
 * records; Script turns taps into a file that a run can replay. The first test needs a run without
 * input to learn the question, then builds the right and the wrong answer from it for two further
 * runs. The second leaves the first-run gift in place and checks that the question comes after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GateKeys.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {

// A promo worth offering and one that must never open, both given at start.
const std::string PUSH = "--push promo=https://bimbly.example/news --push promo=file:///etc/passwd";
// Seconds into the run at which the answering begins; the 90 frames of those runs last 1.5 s at 60
// a second.
constexpr double TAP_AT = 1.0;

struct GateRun {
    std::vector<nlohmann::json> trace;
    std::string log;
};

// The "result" of each such event in trace order, so a comparison checks the sequence as well as
// the values.
std::vector<std::string> Results(const std::vector<nlohmann::json>& trace, const char* event) {
    std::vector<std::string> results;
    for (const auto& line : ProgramRun::Events(trace, event)) results.push_back(line["result"]);
    return results;
}

struct ParentalGateE2E : ::testing::Test {
    const test::TempDir dir{"e2e-gate"};

    // The save, the trace and the log all take their place from the name, so each run in a test
    // needs its own. With giftTaken the save is prepared before the start, and the gate need not
    // wait for the gift. The exit code is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    GateRun Run(const std::string& name, const std::string& extra, bool giftTaken = true) {
        const auto data = dir / name;
        if (giftTaken) ProgramRun::TakeTheFirstRunGift(data);
        const auto trace = dir / (name + ".jsonl");
        EXPECT_EQ(ProgramRun::Run("--headless --data-dir '" + data.string() + "' --trace '" + trace.string() + "' " + PUSH + " " + extra, dir), 0);
        std::ifstream log(data / "bimbly.log");
        return {ProgramRun::ReadTrace(trace), std::string((std::istreambuf_iterator<char>(log)), {})};
    }

    // The temporary stream closes at the end of its statement, so the file is complete before a
    // run opens it.
    std::filesystem::path Script(const std::string& name, const std::vector<nlohmann::json>& taps) {
        const auto file = dir / (name + "-script.json");
        std::ofstream(file) << nlohmann::json(taps).dump();
        return file;
    }
};

TEST_F(ParentalGateE2E, APushPromoWaitsForTheGrownUpAndTheBadOneIsIgnored) {
    // The run is the same every time (one seed, the virtual clock): a first look at the
    // question tells the taps of the runs that answer it.
    const GateRun probe = Run("probe", "--frames 20 --no-render");
    const auto asked = ProgramRun::Events(probe.trace, "parental_gate");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["destination"], "Gate_ToAddress") << "the card names where it leads";
    EXPECT_EQ(asked[0]["to"], "https://bimbly.example/news");
    // The order is that of the two --push flags: the https link is offered, the file link ignored.
    EXPECT_EQ(Results(probe.trace, "push_promo"), (std::vector<std::string>{"offered", "ignored"}));
    EXPECT_NE(probe.log.find("ignoring a promo link that is neither https: nor a store address: 'file:///etc/passwd'"), std::string::npos);
    EXPECT_NE(probe.log.find("no push messaging on this machine: unavailable"), std::string::npos);
    EXPECT_TRUE(ProgramRun::Events(probe.trace, "open_address").empty()) << "nothing opens before an answer";

    struct Case {
        const char* name;
        bool right;
        const char* lang;
        std::vector<std::string> results;
        std::vector<std::string> opened;
    };
    // A wrong answer must open nothing, a right one just the offered address. The languages differ
    // so that the gate is pictured in both.
    const Case cases[] = {
        {"wrong", false, "en", {"asked", "wrong"}, {}},
        {"right", true, "es", {"asked", "right"}, {"https://bimbly.example/news"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shot = dir / (std::string("gate-") + c.lang + ".png");
        // Frame 30 is 0.5 s in, before the first tap at 1.0 s, so the picture shows the question
        // still unanswered.
        const GateRun run = Run(c.name, "--frames 90 --lang " + std::string(c.lang) + " --script '" +
                                            Script(c.name, e2e::AnswerTheGate(asked[0], TAP_AT, c.right)).string() + "' --screenshot 30:'" + shot.string() + "'");
        const auto gate = ProgramRun::Events(run.trace, "parental_gate");
        ASSERT_FALSE(gate.empty());
        // The taps were worked out from the first look's digits; with other digits a failure below
        // would say nothing about the gate.
        EXPECT_EQ(gate[0]["digits"], asked[0]["digits"]) << "the same question as the first look";
        EXPECT_EQ(Results(run.trace, "parental_gate"), c.results);
        std::vector<std::string> opened;
        for (const auto& line : ProgramRun::Events(run.trace, "open_address")) opened.push_back(line["address"]);
        EXPECT_EQ(opened, c.opened);
        EXPECT_GT(std::filesystem::file_size(shot), 10'000u) << "a screenshot of the gate";
    }
}

// On a first start the gift comes first: the promotion's question waits until the child has
// taken it, so the gate never covers the gift.
TEST_F(ParentalGateE2E, APushPromoWaitsUntilTheFirstRunGiftIsTaken) {
    // The tap ends at 5.1 s and the 420 frames last 7 s, which leaves almost two seconds for the
    // question to appear.
    constexpr double TAKE_GIFT = 5.0;
    const nlohmann::json tap = {{{"t", TAKE_GIFT}, {"touch", "down"}, {"x", 0.5}, {"y", 0.3}},
                                {{"t", TAKE_GIFT + 0.1}, {"touch", "up"}, {"x", 0.5}, {"y", 0.3}}};
    // The false leaves the gift untaken, so it is offered in this run.
    const GateRun run = Run("gift", "--frames 420 --no-render --script '" + Script("gift", tap).string() + "'", false);
    const auto gift = ProgramRun::Events(run.trace, "dialog_opened");
    ASSERT_FALSE(gift.empty());
    EXPECT_EQ(gift[0]["headline"], "Dialog_InitialCoinsGiveaway");
    const auto asked = ProgramRun::Events(run.trace, "parental_gate");
    ASSERT_EQ(asked.size(), 1u) << "asked once the gift is taken";
    const auto paid = ProgramRun::Events(run.trace, "coins");
    ASSERT_FALSE(paid.empty());
    // Equal times pass: the payment and the question may fall in the same frame.
    EXPECT_GE(asked[0]["t"].get<double>(), paid[0]["t"].get<double>()) << "the question comes after the gift";
    EXPECT_EQ(asked[0]["to"], "https://bimbly.example/news");
}

}  // namespace
