#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {

// A fresh data folder; the game goes to the background in the room and comes back, then quits.
TEST(RemindersE2E, APauseSchedulesSevenAndComingBackCancelsThem) {
    const test::TempDir dir{"e2e-reminders"};
    const auto script = dir / "script.json";
    std::ofstream(script) << nlohmann::json::array({{{"t", 4}, {"app", "pause"}}, {{"t", 5}, {"app", "resume"}}}).dump();
    const auto trace = dir / "trace.jsonl";
    ASSERT_EQ(ProgramRun::Run("--headless --no-render --frames 400 --data-dir '" + (dir / "data").string() + "' --script '" +
                                  script.string() + "' --trace '" + trace.string() + "'",
                              dir),
              0);
    const std::vector<nlohmann::json> lines = ProgramRun::ReadTrace(trace);
    std::vector<std::string> order;
    for (const nlohmann::json& line : lines) {
        const std::string event = line["event"];
        if (event == "app_pause" || event == "reminders_scheduled" || event == "reminders_cancelled") order.push_back(event);
        if (event == "reminders_scheduled") {
            EXPECT_EQ(line["count"], 7);
        }
    }
    // The quit at the end leaves the last set for the desktop.
    const std::vector<std::string> expected{"app_pause", "reminders_scheduled", "app_pause", "reminders_cancelled", "reminders_scheduled"};
    EXPECT_EQ(order, expected);
}

}  // namespace
