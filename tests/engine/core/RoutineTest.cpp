/*
 * Checks coroutine routines that a component starts and the runtime resumes as frames are stepped.
 * The runner appends a word to its log on each side of a wait, so the log shows how far a routine
 * has come. The tests step the virtual clock to just before or past a wait and read the last
 * entries. They also count running routines after stopping, deactivating or destroying the host.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/Routine.h"

namespace {
struct Runner : engine::Component {
    std::vector<std::string> log;
    bool flag = false;

    engine::Routine Waits() {
        log.push_back("begin");
        co_await engine::Seconds(0.5);
        log.push_back("half");
        co_await engine::NextFrame();
        log.push_back("next");
        co_await engine::Until([this] { return flag; });
        log.push_back("flag");
        // Waits for the whole nested routine, so "after child" can't come before "child done".
        co_await Child();
        log.push_back("after child");
        co_await engine::EndOfFrame();
        log.push_back("end of frame");
    }
    engine::Routine Child() {
        log.push_back("child");
        co_await engine::Seconds(0.1);
        log.push_back("child done");
    }
    engine::Routine Forever() {
        for (;;) {
            log.push_back("tick");
            // The wait hands control back once per round; without it the loop would never return
            // to its caller.
            co_await engine::NextFrame();
        }
    }
};
}  // namespace

TEST(Routines, WaitKindsResumeInOrderOnTheVirtualClock) {
    test::TestRuntime t;
    auto& host = t.Create("host").AddComponent<Runner>();
    const engine::RoutineHandle handle = host.StartRoutine(host.Waits());
    EXPECT_TRUE(handle);
    // The routine has already run up to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    t.StepSeconds(0.48);
    EXPECT_EQ(host.log.size(), 1u);
    t.Step();  // the frame that reaches 0.5 s
    EXPECT_EQ(host.log.back(), "half");
    t.Step();
    EXPECT_EQ(host.log.back(), "next");
    // The condition stays false for three frames, so the routine must not move on.
    t.Step(3);
    EXPECT_EQ(host.log.back(), "next");
    host.flag = true;
    t.Step();
    EXPECT_EQ(host.log.back(), "child");
    t.StepSeconds(0.12);
    EXPECT_EQ((std::vector<std::string>(host.log.end() - 3, host.log.end())),
              (std::vector<std::string>{"child done", "after child", "end of frame"}));
    EXPECT_FALSE(t.runtime.GetRoutines().IsRunning(handle));
}

TEST(Routines, StopOneOrAllAndTheyDieWithTheirHost) {
    test::TestRuntime t;
    auto& host = t.Create("host").AddComponent<Runner>();
    const auto a = host.StartRoutine(host.Forever());
    host.StartRoutine(host.Forever());
    t.Step();
    host.StopRoutine(a);
    host.log.clear();
    t.Step();
    // Two routines would add two ticks in a frame; one tick means only the stopped one ended.
    EXPECT_EQ(host.log.size(), 1u);
    host.StopAllRoutines();
    host.log.clear();
    t.Step();
    EXPECT_TRUE(host.log.empty());

    host.StartRoutine(host.Forever());
    host.Host().SetActive(false);
    EXPECT_EQ(t.runtime.GetRoutines().Count(), 0u) << "deactivating the host stops its routines";
    host.Host().SetActive(true);
    host.StartRoutine(host.Forever());
    t.runtime.Destroy(host.Host());
    t.Step(2);
    EXPECT_EQ(t.runtime.GetRoutines().Count(), 0u);
}
