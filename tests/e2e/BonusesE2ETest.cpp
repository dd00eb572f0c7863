#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace {

std::vector<std::string> Headlines(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> found;
    for (const auto& e : ProgramRun::Events(trace, "dialog_opened")) found.push_back(e["headline"]);
    return found;
}

// What each change of the balance added, run after run, starting from an empty wallet.
std::vector<int> CoinSteps(const std::vector<std::vector<nlohmann::json>>& runs) {
    std::vector<int> steps;
    int balance = 0;
    for (const auto& trace : runs)
        for (const auto& e : ProgramRun::Events(trace, "coins")) {
            steps.push_back(e["balance"].get<int>() - balance);
            balance = e["balance"];
        }
    return steps;
}

// A tap on the main button of the dialog in front (one button, in the middle of the card's foot).
nlohmann::json TapTheDialogButtonAt(double t) {
    return {{{"t", t}, {"touch", "down"}, {"x", 0.5}, {"y", 0.3}}, {{"t", t + 0.1}, {"touch", "up"}, {"x", 0.5}, {"y", 0.3}}};
}

// The first start offers the first-run gift, taken with its button; a second start a day and
// an hour later offers the daily bonus, taken the same way, then its reminder.
TEST(BonusesE2E, TheFirstStartGivesTheGiftAndAStartADayLaterTheDailyBonus) {
    const test::TempDir dir{"e2e-bonuses"};
    const auto data = dir / "data";
    const nlohmann::json once = TapTheDialogButtonAt(4.0);
    nlohmann::json twice = once;
    for (const nlohmann::json& input : TapTheDialogButtonAt(6.0)) twice.push_back(input);
    std::vector<std::vector<nlohmann::json>> traces;
    for (const auto& [script, clock] : {std::pair{once, ""}, {twice, " --clock-offset-hours 25"}}) {
        const auto scriptFile = dir / ("script" + std::to_string(traces.size()) + ".json");
        std::ofstream(scriptFile) << script.dump();
        const auto trace = dir / ("trace" + std::to_string(traces.size()) + ".jsonl");
        ASSERT_EQ(ProgramRun::Run("--headless --no-render --frames 600 --data-dir '" + data.string() + "' --script '" +
                                      scriptFile.string() + "' --trace '" + trace.string() + "'" + std::string(clock),
                                  dir),
                  0);
        traces.push_back(ProgramRun::ReadTrace(trace));
    }
    EXPECT_EQ(Headlines(traces[0]), std::vector<std::string>{"Dialog_InitialCoinsGiveaway"});
    EXPECT_EQ(Headlines(traces[1]), (std::vector<std::string>{"Dialog_DailyBonusCoinsGiveaway", "Dialog_DontForgetDailyBonus"}));
    EXPECT_EQ(CoinSteps(traces), (std::vector<int>{500, 200}));

    auto database = engine::Database::Open(data / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), 700) << "the trace's coins add up to the balance";
}

}  // namespace
