/*
 * Runs the real program as a child process and checks how it ends, either by a signal once the
 * room is open or at its last frame with an output it could not write. Each case has its own
 * temporary folder, and is judged by the exit code and what the run left there.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

using e2e::ProgramRun;

namespace {
std::string ReadLog(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// A headless run stopped from outside quits like a closed window: quit listeners, then the save.
TEST(EndingsE2E, QuitSignalsSaveAndQuitThroughTheNormalPath) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (const int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        const test::TempDir dir("e2e-signal");
        const auto trace = dir / "trace.jsonl";
        const pid_t pid = ProgramRun::Start("--headless --data-dir '" + (dir / "data").string() + "' --trace '" + trace.string() + "'", dir);
        ASSERT_GT(pid, 0);
        // Asserted only after the wait below, so a run that never reached the room is still
        // signalled and waited for before the test fails.
        const bool inRoom = ProgramRun::AwaitEvent(pid, trace, "scene_loaded", "Start");
        ::kill(pid, signal);
        EXPECT_EQ(ProgramRun::Wait(pid), 0) << ReadLog(dir / "out.log");
        ASSERT_TRUE(inRoom);
        const auto lines = ProgramRun::ReadTrace(trace);
        const auto quit = ProgramRun::Events(lines, "app_quit");
        const auto flush = ProgramRun::Events(lines, "store_flush");
        ASSERT_EQ(quit.size(), 1u);
        ASSERT_FALSE(flush.empty());
        // Earlier flushes may exist; the last one counts, and it may share the quit's frame but
        // not come before it.
        EXPECT_GE(flush.back()["frame"], quit.front()["frame"]);
        // Read after the process has ended, from a folder that began empty, so 1 means this single
        // session was saved.
        auto db = engine::Database::Open(dir / "data" / "save.db");
        EXPECT_EQ(engine::KeyValueStore(*db).GetInt("SessionCounter"), 1);
    }
}

// What a run was asked to write and could not is said, and a failed write fails the run.
TEST(EndingsE2E, FailedAndMissedWritesAreReported) {
    struct Case {
        const char* what;
        std::string args;
        int exitCode;
        const char* said;
    };
    // On Linux /dev/full opens normally and fails on writing. Frame 99 lies beyond the 30 frames
    // run, so that miss is reported but still exits with 0.
    const Case cases[] = {
        {"screenshot on a full disk", "--screenshot 10:/dev/full", 1, "cannot write the screenshot \"/dev/full\""},
        {"trace on a full disk", "--trace /dev/full", 1, "the trace \"/dev/full\" is cut short"},
        {"screenshot after the last frame", "--screenshot 99:late.png", 0, "no screenshot \"late.png\": the run ended at frame 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir("e2e-writes");
        const int code = ProgramRun::Run("--headless --no-render --frames 30 --data-dir '" + (dir / "data").string() + "' " + c.args, dir);
        EXPECT_EQ(code, c.exitCode);
        EXPECT_NE(ReadLog(dir / "out.log").find(c.said), std::string::npos) << ReadLog(dir / "out.log");
    }
}
