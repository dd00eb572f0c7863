/*
 * Runs the built program from start to exit and checks what it leaves behind: its trace, its save
 * file, its printed text and its exit code.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

using e2e::ProgramRun;

TEST(BootE2E, TwoRunsReachTheRoomAndCountTwoSessions) {
    const test::TempDir dir("e2e-boot");
    // The data folder is shared and the trace file is not, so the saved counter should read 1
    // after the first run and 2 after the second.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const auto trace = dir / ("trace" + std::to_string(run) + ".jsonl");
        ASSERT_EQ(ProgramRun::Run("--headless --frames 300 --data-dir '" + (dir / "data").string() + "' --trace '" + trace.string() + "'", dir), 0);
        const auto lines = ProgramRun::ReadTrace(trace);
        std::vector<std::string> scenes;
        for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) scenes.push_back(e["name"]);
        // Guards the step back from the end below, which needs at least two entries.
        ASSERT_GE(scenes.size(), 2u);
        EXPECT_EQ((std::vector<std::string>(scenes.end() - 2, scenes.end())), (std::vector<std::string>{"Splash", "Start"}));
        const auto quit = ProgramRun::Events(lines, "app_quit");
        const auto flush = ProgramRun::Events(lines, "store_flush");
        ASSERT_EQ(quit.size(), 1u);
        ASSERT_FALSE(flush.empty());
        EXPECT_GE(flush.back()["frame"], quit.front()["frame"]) << "the quit flush comes after the quit listeners";

        // Opened after the program has exited, so this reads what really reached the disk.
        auto db = engine::Database::Open(dir / "data" / "save.db");
        engine::KeyValueStore store(*db);
        EXPECT_EQ(store.GetInt("SessionCounter"), run);
    }
}

TEST(BootE2E, UnknownFlagPrintsUsageAndExitsWithTwo) {
    const test::TempDir dir("e2e-flags");
    EXPECT_EQ(ProgramRun::Run("--headless --no-such-flag", dir), 2);
    // The run leaves the program's printed output in this file in the folder it was given.
    std::ifstream out(dir / "out.log");
    const std::string text((std::istreambuf_iterator<char>(out)), {});
    EXPECT_NE(text.find("Usage: bimbly"), std::string::npos);
}
