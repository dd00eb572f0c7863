/*
 * Writes analytics events through the file sink into a scratch folder and reads them back as JSON,
 * one object per line. The fixture supplies the folder, the file path and the reader, and gtest
 * builds it anew for each test, so no test sees another's lines. The last test leaves the disk
 * aside and checks what the manager hands to a recording sink installed in a headless runtime.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "app/AnalyticsFileSink.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "game/foundation/AnalyticsManager.h"

namespace {

struct AnalyticsFolder : ::testing::Test {
    // Must stay declared before the path below, whose initializer reads it: members are built in
    // declaration order.
    const test::TempDir dir{"analytics"};
    const std::filesystem::path file = dir / app::AnalyticsFileSink::FILE_NAME;

    // A file that is missing or cannot be opened gives an empty list, while a line that is not
    // valid JSON makes parse throw and fails the test.
    static std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsFolder, EachEventIsOneLineWithNothingButTheEventAndItsTimes) {
    app::AnalyticsFileSink sink(file);
    sink.Send({"Rooms", "OTHERS", "Start", 1.5});
    // The byte 0xff never occurs in UTF-8. It is expected back as U+FFFD, the replacement
    // character, whose three bytes are EF BF BD.
    sink.Send({"Activity", "Brushing", "Blue\xffToothbrush", 62.25});
    const std::vector<nlohmann::json> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Rooms");
    EXPECT_EQ(lines[0]["parameter"], "OTHERS");
    EXPECT_EQ(lines[0]["value"], "Start");
    EXPECT_EQ(lines[0]["t"], 1.5);
    EXPECT_EQ(lines[1]["value"], "Blue\xef\xbf\xbdToothbrush") << "a stray byte does not lose the event";
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line.size(), 5u) << line.dump() << ": no other field, nothing about the child or the machine";
        const std::string time = line["time"];
        // The form is that of 2026-12-24T08:00:00Z: ten characters of date, the T, eight of time
        // and the Z make 20.
        EXPECT_EQ(time.size(), 20u) << time;
        EXPECT_EQ(time.back(), 'Z') << "UTC, so it says nothing about where the machine is";
    }
}

TEST_F(AnalyticsFolder, AFullFileBecomesTheOneOldFileAndANewOneStarts) {
    // The sample fits the real lines because the levels sent are single digits, the game time is
    // the same and a timestamp has a fixed width. A level such as 10 would break the count.
    const std::string line = app::AnalyticsFileSink::Line({"Level", "CurrentLevel", "3", 0.0}, "2026-12-24T08:00:00Z") + "\n";
    // Room for exactly three lines per file.
    app::AnalyticsFileSink sink(file, 3 * line.size());
    const auto send = [&](const char* level) { sink.Send({"Level", "CurrentLevel", level, 0.0}); };
    for (const char* level : {"1", "2", "3"}) send(level);
    EXPECT_EQ(Lines(file).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(sink.OldFile()));

    send("4");
    ASSERT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(Lines(file)[0]["value"], "4");
    ASSERT_EQ(Lines(sink.OldFile()).size(), 3u);

    for (const char* level : {"5", "6", "7"}) send(level);
    EXPECT_EQ(Lines(sink.OldFile())[0]["value"], "4") << "the older file is replaced, never a third kept";
    EXPECT_EQ(Lines(file)[0]["value"], "7");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

TEST_F(AnalyticsFolder, AFileThatCannotBeWrittenLosesTheEventNotTheGame) {
    // Two failures are tried: a parent folder that does not exist, and a folder standing at the
    // file's own path. An exception from either Send would fail the test.
    std::filesystem::create_directories(file);  // a folder where the file should be
    app::AnalyticsFileSink sink(dir / "missing-folder" / "analytics.jsonl");
    sink.Send({"Rooms", "OTHERS", "Start", 0.0});
    app::AnalyticsFileSink blocked(file);
    blocked.Send({"Rooms", "OTHERS", "Start", 0.0});
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(AnalyticsManager, SendsEachEventToTheRunsSinkWithItsGameTime) {
    test::TestRuntime rt;
    auto& sink = static_cast<engine::RecordingAnalyticsSink&>(
        engine::AnalyticsSink::Install(rt.runtime, std::make_unique<engine::RecordingAnalyticsSink>()));
    rt.StepSeconds(2.0);
    AnalyticsManager::SendEvent("Level", "CurrentLevel", "2");
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].name, "Level");
    EXPECT_EQ(sink.sent[0].parameterName, "CurrentLevel");
    EXPECT_EQ(sink.sent[0].parameterValue, "2");
    // No frame runs between the send and this check, so the clock still shows the time the event
    // was given.
    EXPECT_DOUBLE_EQ(sink.sent[0].gameTime, rt.runtime.GetTime().TimeSinceStart());
    EXPECT_EQ(rt.Events("analytics").size(), 1u);
}

}  // namespace
