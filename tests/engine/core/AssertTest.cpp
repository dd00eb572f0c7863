/*
 * Makes calls that break the engine's rules and checks both outcomes. One table holds the calls,
 * and the build decides how each is judged: with assertions on, the process must die with the
 * given message; otherwise the call must return and leave the earlier state standing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestRuntime.h"
#include "engine/core/System.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// Does nothing when stepped; it only gives the runtime a system type that can be added twice.
struct Idle : engine::System {
    void Step(engine::FramePhase) override {}
};

/// A call the calling code should never make: a debug or sanitizer build stops at it with the
/// message; a release build goes on along the soft way, which `soft` checks.
struct Case {
    const char* name;
    const char* message;
    std::function<bool(test::TestRuntime&)> soft;
};

// Each message is a fragment that the death test searches for as a regular expression in the error
// output.
const Case CASES[] = {
    {"a second layout box on one object", "added only once",
     [](test::TestRuntime& t) {
         engine::GameObject& o = t.Create("panel");
         engine::RectTransform& first = o.AddComponent<engine::RectTransform>();
         o.AddComponent<engine::RectTransform>();
         // The first box has to remain the one found; the second must not replace it.
         return o.GetComponent<engine::RectTransform>() == &first;
     }},
    {"a child index past the last child", "past the last child",
     [](test::TestRuntime& t) {
         engine::GameObject& o = t.Create("parent");
         o.CreateChild("only");
         return o.transform.GetChild(1) == nullptr;
     }},
    {"a second system of one kind", "a second system",
     [](test::TestRuntime& t) {
         Idle& first = t.runtime.AddSystem(std::make_unique<Idle>());
         t.runtime.AddSystem(std::make_unique<Idle>());
         return t.runtime.FindSystem<Idle>() == &first;
     }},
    {"one tween in two sequences", "sits in a sequence",
     [](test::TestRuntime& t) {
         engine::GameObject& o = t.Create("mover");
         const engine::Tween move = engine::Tween::Move(o.transform, {1, 0, 0}, 1.0f);
         engine::Sequence first = engine::Sequence::Create();
         first.Append(move);
         engine::Sequence second = engine::Sequence::Create();
         second.Append(move);
         // The tween stays with the first sequence, so the second is still empty and lasts 0
         // seconds.
         return second.Duration() == 0.0;
     }},
};

TEST(ProgrammerErrors, StopADebugBuildWithTheirMessageAndTakeTheSoftWayInARelease) {
    // This style runs the test binary afresh for each death check instead of continuing from a
    // bare fork, which matters once the process has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
#ifdef BIMBLY_ASSERTS
        // The runtime is created inside the statement, so it exists only in the child process that
        // is expected to die.
        EXPECT_DEATH(
            {
                test::TestRuntime t;
                c.soft(t);
            },
            c.message);
#else
        // Every case gets its own runtime, so objects and systems from one cannot affect the next.
        test::TestRuntime t;
        EXPECT_TRUE(c.soft(t));
#endif
    }
}

}  // namespace
