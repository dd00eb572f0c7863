/*
 * Feeds the animator controller reader JSON whose numbers or types are out of range and checks
 * what comes out, then plays extremely short looping clips through an animator. The first test is
 * a table: each row is parsed and handed to its own check. The two tests after it put an event
 * receiver and an animator on one object, step frames of a sixtieth of a second and count the
 * events heard. One gets its short clip through the parser, the other builds it directly in code,
 * so the reader's limits and the animator's own limit are tested apart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "TestRuntime.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace {

// Sits on the same object as the animator and counts each event delivered to it, whatever its name
// or argument.
struct Counter : engine::Component, engine::AnimationEventReceiver {
    int heard = 0;
    bool OnAnimationEvent(std::string_view, std::optional<int>) override {
        ++heard;
        return true;
    }
};

// Builds the inside of a JSON key list, without the outer brackets. For a count of 2 it gives
// "[0.000000, 1], [0.010000, 1]": the separator goes before every key but the first, so no
// trailing comma spoils the JSON.
std::string Keys(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += (i ? ", [" : "[") + std::to_string(i * 0.01) + ", 1]";
    return keys;
}

}  // namespace

// Each row is well-formed JSON; only its numbers or value types are unusual. The parser must
// therefore still return a controller, which the loop at the end dereferences for the check.
TEST(DamagedController, NumbersFromTheFileAreHeldToSaneRanges) {
    using Controller = engine::AnimatorController;
    struct Case {
        const char* what;
        std::string json;
        std::function<void(const Controller&)> check;
    };
    // A bare member without surrounding braces, so that the row on speeds and transitions can
    // splice it into its own object.
    const std::string clip = R"("clips": [{"name": "C", "curves": [{"property": "scale.x", "keys": [[0, 1]]}]}])";
    const Case cases[] = {
        {"an int default far beyond an int", R"({"parameters": [{"name": "N", "type": "int", "default": 1e300}]})",
         [](const Controller& c) {
             // Stops this check before indexing if the parameter was dropped. The assertion leaves
             // only the lambda, so the remaining rows still run.
             ASSERT_EQ(c.parameters.size(), 1u);
             // Paired with the upper bound: a default of 1e300 has to keep its sign as well as
             // land within a million, so falling back to zero would fail.
             EXPECT_GT(c.parameters[0].defaultInt, 0);
             EXPECT_LE(c.parameters[0].defaultInt, 1000000);
         }},
        {"a negative int default far beyond an int", R"({"parameters": [{"name": "N", "type": "int", "default": -1e300}]})",
         [](const Controller& c) { EXPECT_GE(c.parameters.at(0).defaultInt, -1000000); }},
        {"a float default beyond a float", R"({"parameters": [{"name": "F", "type": "float", "default": 1e300}]})",
         [](const Controller& c) { EXPECT_TRUE(std::isfinite(c.parameters.at(0).defaultFloat)); }},
        {"times, values and an event argument beyond range",
         R"({"clips": [{"name": "C", "length": 1e300, "curves": [{"property": "scale.x", "keys": [[1e300, 1e300], [0, -1e300]]}],
             "events": [{"time": 1e300, "name": "E", "arg": 99999999999999}]}]})",
         [](const Controller& c) {
             const engine::AnimationClip& k = c.clips.at(0);
             EXPECT_LE(k.length, 3600.0f);
             // The keys are written out of time order, 1e300 before 0, and every stored time has
             // to respect the one-hour limit wherever it ends up.
             for (float t : k.curves.at(0).times) EXPECT_LE(t, 3600.0f);
             for (float v : k.curves.at(0).values) EXPECT_TRUE(std::isfinite(v));
             EXPECT_LE(k.events.at(0).time, 3600.0f);
             // An argument too big for a 32-bit int must be kept as some positive number, not
             // discarded.
             ASSERT_TRUE(k.events.at(0).arg.has_value());
             EXPECT_GT(*k.events.at(0).arg, 0);
         }},
        {"a state speed and a transition beyond range",
         "{" + clip + R"(, "states": [{"name": "A", "clip": "C", "speed": -1e300}, {"name": "B", "speed": 1e300}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1e300, "duration": 1e300}]})",
         [](const Controller& c) {
             EXPECT_GE(c.states.at(0).speed, -100.0f);
             EXPECT_LE(c.states.at(1).speed, 100.0f);
             // The file lists transitions at the top level, but after parsing they are found under
             // the state they leave, here "A".
             const engine::AnimatorTransition& t = c.states.at(0).transitions.at(0);
             EXPECT_TRUE(std::isfinite(*t.exitTime));
             EXPECT_LE(t.duration, 3600.0f);
         }},
        {"twenty thousand keys in one curve",
         R"({"clips": [{"name": "C", "curves": [{"property": "scale.x", "keys": [)" + Keys(20000) + "]}]}]}",
         [](const Controller& c) {
             // The lower bound shows that an overlong curve is cut down instead of thrown away;
             // the upper one holds the 20000 keys to at most 1024.
             EXPECT_GT(c.clips.at(0).curves.at(0).times.size(), 100u);
             EXPECT_LE(c.clips.at(0).curves.at(0).times.size(), 1024u);
         }},
        {"a loop shorter than a millisecond", R"({"clips": [{"name": "C", "length": 1e-30, "curves": [{"property": "scale.x", "keys": [[0, 1]]}]}]})",
         [](const Controller& c) { EXPECT_EQ(c.clips.at(0).length, 0.0f); }},
        {"wrong types everywhere",
         R"({"parameters": [{"name": 3, "type": "int"}, {"name": "P", "type": ["int"], "default": "x"}],
             "clips": [{"name": "C", "length": "long", "curves": [{"property": 5, "keys": "many"}, {"property": "scale.x", "keys": [[0, 1]], "path": 7}],
                        "events": [{"time": "now", "name": "E"}, {"time": 0, "name": "F", "arg": "two"}]}],
             "states": [{"name": "A", "clip": 1, "speed": "fast", "loop": "yes", "speedParameter": 2}],
             "defaultState": 4,
             "transitions": [{"from": "A", "to": "A", "exitTime": "end", "duration": null, "conditions": "all"}]})",
         [](const Controller& c) {
             // Wrongly typed fields must not take down the clip or the state that holds them,
             // since both still have usable names.
             EXPECT_EQ(c.states.size(), 1u);
             EXPECT_EQ(c.clips.size(), 1u);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const auto controller = Controller::Parse(row.json, "damaged-test");
        row.check(*controller);
    }
}

// Half a second of frames passes over a looping clip that the reader turns to length zero. The
// event at time 0 is heard on entering the state and not again, although the state loops.
TEST(DamagedController, ALoopTooShortToCountFiresItsEventsOnceOnEntering) {
    test::TestRuntime t;
    engine::GameObject& boy = t.Create("Boy");
    Counter& counter = boy.AddComponent<Counter>();
    boy.AddComponent<engine::Animator>([](engine::Animator& a) {
        a.Controller(engine::AnimatorController::Parse(R"({
          "clips": [{"name": "Spin", "length": 1e-30, "events": [{"time": 0, "name": "Tick"}]}],
          "states": [{"name": "Spin", "clip": "Spin", "loop": true}]})", "short-loop"));
    });
    for (int i = 0; i < 30; ++i) t.runtime.Frame(1.0 / 60);
    EXPECT_EQ(counter.heard, 1);
}

// One frame of 1/60 s over a length of 1e-30 s would be about 1.7e28 loops, far more than an int
// can count.
TEST(DamagedController, AClipOfAnyLengthNeverPassesMoreLoopsThanItsCap) {
    // Made in code, past the file reader's checks: the animator itself must not overflow its loop count.
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip clip;
    clip.name = "Spin";
    clip.length = 1e-30f;
    clip.events.push_back({0.0f, "Tick", std::nullopt});
    controller->clips.push_back(clip);
    engine::AnimatorState spin;
    spin.name = "Spin";
    // Clips and states are referred to by index, so 0 here and in defaultState means the entry
    // pushed just above.
    spin.clip = 0;
    spin.loop = true;
    controller->states.push_back(spin);
    controller->defaultState = 0;

    test::TestRuntime t;
    engine::GameObject& boy = t.Create("Boy");
    Counter& counter = boy.AddComponent<Counter>();
    boy.AddComponent<engine::Animator>([&](engine::Animator& a) { a.Controller(controller); });
    for (int i = 0; i < 10; ++i) t.runtime.Frame(1.0 / 60);
    // The clip must still fire its event, so a cap that silenced it would fail. The upper limit
    // allows 65 events a frame, 650 over the ten frames.
    EXPECT_GT(counter.heard, 0);
    EXPECT_LE(counter.heard, 10 * 65);
}
