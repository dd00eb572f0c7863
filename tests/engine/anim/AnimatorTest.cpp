/*
 * Checks how controllers are parsed and how an Animator steps through states, blends poses, fires
 * events and traces its parameters. Most tests share a fixture built from the BOY controller: a
 * test sets parameters or calls Play, steps frames of a chosen length, and reads the result from
 * the transforms, the Look on the head or the Listener on the root. Transitions are taken when a
 * frame is stepped, whereas Play acts at once. One test runs the panel controller from the game's
 * assets instead.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Colored.h"
#include "engine/core/SpriteSwappable.h"

namespace {

// Receives the colour and sprite channels through the two interfaces and keeps the last value
// written. It starts white with a sprite that no clip names, so a channel that wrote nothing can
// be told from one that did.
struct Look : engine::Component, engine::Colored, engine::SpriteSwappable {
    glm::vec4 color{1.0f};
    std::string sprite = "art/start.svg";
    glm::vec4 Color() const override { return color; }
    void Color(glm::vec4 rgba) override { color = rgba; }
    const std::string& SpritePath() const override { return sprite; }
    void SpritePath(const std::string& path) override { sprite = path; }
};

// One event as it arrived; the time is the runtime's clock at the frame that delivered it, not the
// event's own time in the clip.
struct Heard {
    std::string name;
    std::optional<int> arg;
    double at;
    bool operator==(const Heard&) const = default;
};

// Sits on the same object as the Animator and logs events in the order they arrive, so the tests
// can check order as well as number.
struct Listener : engine::Component, engine::AnimationEventReceiver {
    std::vector<Heard> heard;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override {
        heard.push_back({std::string(name), arg, GetRuntime().GetTime().TimeSinceStart()});
        return true;
    }
};

// Several details here carry tests. Idle lists its 0.75 event before the 0.25 one, so the events
// must be sorted. Hurt to Idle is the one transition with a duration, and so the one that fades.
// Wave and Hurt do not key position.y, so the head keeps the height Idle gave it. Smile plays the
// Idle clip, so those two differ in state but not in pose.
constexpr const char* BOY = R"({
  "parameters": [
    {"name": "Happy", "type": "bool"},
    {"name": "Poke", "type": "trigger"},
    {"name": "Hit", "type": "trigger"},
    {"name": "Mood", "type": "float", "default": 0.5},
    {"name": "Count", "type": "int", "default": 2}
  ],
  "clips": [
    {"name": "Idle", "length": 1,
     "curves": [{"path": "Head", "property": "position.y", "keys": [[0, 0], [1, 1]]}],
     "events": [{"time": 0.75, "name": "Blink", "arg": 2}, {"time": 0.25, "name": "Blink", "arg": 1}]},
    {"name": "Wave", "length": 1,
     "curves": [
       {"path": "Head", "property": "rotation.z", "keys": [[0, 0], [0.5, 20], [1, 0]]},
       {"path": "Head", "property": "scale.x", "keys": [[0, 1], [1, 2]]},
       {"path": "Head", "property": "color.a", "keys": [[0, 1], [1, 0]]},
       {"path": "Head", "property": "sprite", "keys": [[0, "art/a.svg"], [0.5, "art/b.svg"]]},
       {"path": "Head/Hat", "property": "active", "keys": [[0, true], [0.5, false]]}
     ]},
    {"name": "Hurt", "length": 0.5, "curves": [{"path": "", "property": "position.x", "keys": [[0, 0], [0.5, -1]]}]}
  ],
  "states": [
    {"name": "Idle", "clip": "Idle", "loop": true, "tag": "Calm"},
    {"name": "Wave", "clip": "Wave", "tag": "Busy"},
    {"name": "Hurt", "clip": "Hurt", "tag": "Busy"},
    {"name": "Smile", "clip": "Idle", "loop": true, "tag": "Calm"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Poke"}]},
    {"from": "Wave", "to": "Idle", "exitTime": 1},
    {"from": "any", "to": "Hurt", "conditions": [{"parameter": "Hit"}]},
    {"from": "Hurt", "to": "Idle", "exitTime": 1, "duration": 0.5},
    {"from": "Idle", "to": "Smile", "conditions": [{"parameter": "Happy", "mode": "true"},
                                                  {"parameter": "Mood", "mode": "greater", "value": 0.8}]},
    {"from": "Smile", "to": "Idle", "conditions": [{"parameter": "Count", "mode": "equals", "value": 3}]}
  ]
})";

// A boy with a head (colour and sprite) wearing a hat, animated from his root.
struct AnimatorFixture : ::testing::Test {
    // The order of these members is the order in which the objects are built: parents before
    // children, and the Animator last, when the head, the hat and their components are in place.
    test::TestRuntime t;
    engine::GameObject& boy = t.Create("Boy");
    engine::GameObject& head = boy.CreateChild("Head");
    engine::GameObject& hat = head.CreateChild("Hat");
    Look& look = head.AddComponent<Look>();
    Listener& listener = boy.AddComponent<Listener>();
    engine::Animator& anim = boy.AddComponent<engine::Animator>(
        [](engine::Animator& a) { a.Controller(engine::AnimatorController::Parse(BOY, "boy-test")); });

    // The step is free, unlike a fixed frame: Frame(0.0) takes a transition that is due without
    // moving any clip on.
    void Frame(double dt) { t.runtime.Frame(dt); }
    float HeadY() const { return head.transform.LocalPosition().y; }
};

}  // namespace

// Each section mixes one or more good entries with faulty ones, and the checks count what is left.
// A fault costs its own entry and not the whole controller.
TEST(AnimatorController, BadEntriesAreSkippedAndTheRestLoads) {
    const auto c = engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "Open", "type": "bool", "default": true}, {"name": "X", "type": "colour"}, {"type": "int"}, 7],
      "clips": [{"name": "Pop", "curves": [
          {"path": "", "property": "scale.x", "keys": [[0.3, 1], "bad", [0.1, 0], [0.2, "big"], [-1, 3]]},
          {"path": "", "property": "wobble", "keys": [[0, 1]]},
          {"path": "", "property": "scale.y", "keys": []}],
        "events": [{"time": 0.4, "name": "Done"}, {"name": "NoTime"}]}],
      "states": [{"name": "Shut"}, {"name": "Pop", "clip": "Pop"}, {"name": "Odd", "clip": "Missing"}, {"name": "Shut"}],
      "defaultState": "Nowhere",
      "transitions": [
        {"from": "Shut", "to": "Pop", "conditions": [{"parameter": "Open"}]},
        {"from": "Shut", "to": "Nowhere", "conditions": [{"parameter": "Open"}]},
        {"from": "Shut", "to": "Pop", "conditions": [{"parameter": "Ghost"}]},
        {"from": "Shut", "to": "Pop", "conditions": [{"parameter": "Open", "mode": "greater"}]},
        {"from": "Pop", "to": "Shut"}
      ]})",
                                                     "bad-test");
    // Dropped are the unknown type "colour", the entry with no name and the bare 7.
    ASSERT_EQ(c->parameters.size(), 1u);
    EXPECT_TRUE(c->parameters[0].defaultBool);
    ASSERT_EQ(c->clips.size(), 1u);
    // The unknown property "wobble" and the curve without keys are gone.
    ASSERT_EQ(c->clips[0].curves.size(), 1u);
    // Of five keys, "bad" is no pair, "big" is no number and -1 lies before the start; 0.3 and 0.1
    // remain, put in order.
    EXPECT_EQ(c->clips[0].curves[0].times, (std::vector<float>{0.1f, 0.3f}));  // sorted, bad keys dropped
    EXPECT_FLOAT_EQ(c->clips[0].length, 0.4f);                               // up to the last event
    EXPECT_EQ(c->clips[0].events.size(), 1u);
    // The second "Shut" is dropped as a duplicate. "Odd" stays although its clip does not exist,
    // and -1 marks it as having none.
    ASSERT_EQ(c->states.size(), 3u);
    EXPECT_EQ(c->states[2].clip, -1);
    // An unknown default state falls back to the first one.
    EXPECT_EQ(c->defaultState, 0);
    // Three of the four from Shut are dropped: an unknown target, an unknown parameter, and
    // "greater" asked of a bool.
    EXPECT_EQ(c->states[0].transitions.size(), 1u);
    // Pop to Shut has neither a condition nor an exit time, so nothing could say when to take it,
    // and it is not loaded.
    EXPECT_TRUE(c->states[1].transitions.empty());

    // Broken text, a root that is not an object, and sections of the wrong type. Parse still
    // returns a controller, so callers need no null check; Load does the same for a file that
    // cannot be found.
    for (const char* broken : {"{not json", "[1, 2]", R"({"states": 5, "clips": {"a": 1}})"}) {
        const auto empty = engine::AnimatorController::Parse(broken, "broken-test");
        EXPECT_TRUE(empty->states.empty()) << broken;
    }
    EXPECT_TRUE(engine::AnimatorController::Load(engine::Assets("/nonexistent"), "anim.json")->states.empty());
}

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndAnEmptyControllerDoesNothing) {
    Frame(0.5);
    EXPECT_TRUE(anim.IsName("Idle"));
    EXPECT_EQ(anim.CurrentStateTag(), "Calm");
    EXPECT_NEAR(HeadY(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(anim.GetFloat("Mood"), 0.5f);
    EXPECT_EQ(anim.GetInteger("Count"), 2);

    // With no states or parameters, setting an unknown bool and playing an unknown state are
    // ignored, and the state name stays empty.
    auto& other = t.Create("Empty").AddComponent<engine::Animator>(
        [](engine::Animator& a) { a.Controller(engine::AnimatorController::Parse("{", "x")); });
    other.SetBool("Nothing", true);
    other.Play("Nowhere");
    Frame(0.1);
    EXPECT_EQ(other.CurrentStateName(), "");
}

// GetBool also reads triggers, which shows when one is still waiting.
TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Frame(0.1);
    anim.SetTrigger("Poke");
    EXPECT_TRUE(anim.GetBool("Poke"));
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Wave"));
    EXPECT_FALSE(anim.GetBool("Poke"));
    const auto traced = t.Events("anim_trigger");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["object"], "Boy");
    EXPECT_EQ(traced[0]["trigger"], "Poke");

    // Nothing leaving Wave tests Poke, so a new one waits until Idle takes it.
    anim.SetTrigger("Poke");
    // Wave stands at 0.5 here and at 1.1 after the next step, past its exit time of 1. That step
    // ends in Idle with Poke still set, so a frame takes one transition and Poke is used in the
    // following one.
    Frame(0.5);
    EXPECT_TRUE(anim.GetBool("Poke"));
    Frame(0.6);  // Wave ends -> Idle
    EXPECT_TRUE(anim.IsName("Idle"));
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Wave"));
    EXPECT_FALSE(anim.GetBool("Poke"));

    // Set and reset with no frame between, so no transition had a chance to take it.
    anim.SetTrigger("Poke");
    anim.ResetTrigger("Poke");
    EXPECT_FALSE(anim.GetBool("Poke"));
}

// Smile is reached by Play, so its usual conditions need not hold. Later rounds start from Hurt,
// which Play leaves just as well.
TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryState) {
    for (const char* from : {"Idle", "Wave", "Smile"}) {
        anim.Play(from);
        Frame(0.1);
        anim.SetTrigger("Hit");
        Frame(0.1);
        EXPECT_TRUE(anim.IsName("Hurt")) << from;
        EXPECT_FALSE(anim.GetBool("Hit"));
    }
}

// The clip lasts 1 second, so seconds and normalised time are equal: 0.9 is still below the exit
// time, and 0.9 + 0.2 = 1.1 is past it.
TEST_F(AnimatorFixture, ExitTimeWaitsForTheNormalisedTime) {
    anim.SetTrigger("Poke");
    Frame(0.0);
    ASSERT_TRUE(anim.IsName("Wave"));
    Frame(0.9);
    EXPECT_TRUE(anim.IsName("Wave"));
    EXPECT_NEAR(anim.NormalizedTime(), 0.9f, 1e-5f);
    Frame(0.2);
    EXPECT_TRUE(anim.IsName("Idle"));
}

TEST_F(AnimatorFixture, ConditionsOnBoolsFloatsAndIntsMustAllHold) {
    Frame(0.1);
    anim.SetBool("Happy", true);
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Idle")) << "Mood 0.5 is not above 0.8";
    anim.SetFloat("Mood", 0.9f);
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Smile"));
    anim.SetInteger("Count", 4);
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Smile"));
    anim.SetInteger("Count", 3);
    // Mood is still 0.9, so with Happy left on, Idle would meet both conditions for Smile again.
    anim.SetBool("Happy", false);
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Idle"));
}

// No frame is stepped after Play, so the pose must be applied inside the call. Half way through
// Wave the rotation is at its 20 degree key, and the sprite and the hat have just reached their
// second keys. An unknown name leaves state and pose alone.
TEST_F(AnimatorFixture, PlayJumpsToTheStateAndItsPoseAtOnce) {
    Frame(0.1);
    anim.Play("Wave", 0.5f);
    EXPECT_TRUE(anim.IsName("Wave"));
    EXPECT_TRUE(anim.IsTag("Busy"));
    EXPECT_EQ(anim.CurrentStateName(), "Wave");
    EXPECT_NEAR(head.transform.LocalEulerAngles().z, 20.0f, 1e-3f);
    EXPECT_EQ(look.sprite, "art/b.svg");
    EXPECT_FALSE(hat.ActiveSelf());

    anim.Play("NoSuchState");
    EXPECT_TRUE(anim.IsName("Wave"));
}

TEST_F(AnimatorFixture, ChannelsInterpolateAndSpritesAndActiveStep) {
    Frame(0.1);
    anim.Play("Wave");
    Frame(0.25);
    // A quarter of a second is half way to the key at 0.5, so 0 to 20 gives 10. Scale and alpha
    // run over the whole second and have gone a quarter of their way. Sprite and active hold their
    // last key until the next one is reached, at 0.55 after the second step.
    EXPECT_NEAR(head.transform.LocalEulerAngles().z, 10.0f, 1e-3f);
    EXPECT_NEAR(head.transform.LocalScale().x, 1.25f, 1e-5f);
    EXPECT_FLOAT_EQ(head.transform.LocalScale().y, 1.0f);  // unkeyed axes stay
    EXPECT_NEAR(look.color.a, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(look.color.r, 1.0f);
    EXPECT_EQ(look.sprite, "art/a.svg");
    EXPECT_TRUE(hat.ActiveSelf());
    EXPECT_NEAR(HeadY(), 0.1f, 1e-5f);  // Wave leaves what Idle set
    Frame(0.3);
    EXPECT_EQ(look.sprite, "art/b.svg");
    EXPECT_FALSE(hat.ActiveSelf());
}

TEST_F(AnimatorFixture, CrossFadeBlendsFromThePoseItLeaves) {
    Frame(0.5);  // Idle: head at 0.5
    anim.SetTrigger("Hit");
    Frame(0.0);
    ASSERT_TRUE(anim.IsName("Hurt"));
    Frame(0.5);  // Hurt done: back to Idle with half a second of fade
    EXPECT_TRUE(anim.IsName("Idle"));
    EXPECT_TRUE(anim.IsInTransition());
    EXPECT_NEAR(HeadY(), 0.5f, 1e-5f);
    Frame(0.25);
    // Idle has restarted and is at 0.25, and 0.25 of the 0.5 second fade has passed, so the weight
    // is one half: 0.5 + (0.25 - 0.5) * 0.5 = 0.375.
    EXPECT_NEAR(HeadY(), 0.5f + (0.25f - 0.5f) * 0.5f, 1e-5f);
    Frame(0.25);
    EXPECT_FALSE(anim.IsInTransition());
    EXPECT_NEAR(HeadY(), 0.5f, 1e-5f);
    // Hurt moved the root to -1 and Idle has no curve for it, so it stays there.
    EXPECT_FLOAT_EQ(boy.transform.LocalPosition().x, -1.0f);
}

// One second passes while it is off, yet time, pose and state stand still. The trigger set
// meanwhile is kept and taken in the first frame after it is enabled.
TEST_F(AnimatorFixture, DisabledAnimatorIsFrozen) {
    Frame(0.5);
    anim.Enabled(false);
    anim.SetTrigger("Poke");
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_NEAR(HeadY(), 0.5f, 1e-5f);
    EXPECT_NEAR(anim.NormalizedTime(), 0.5f, 1e-5f);
    EXPECT_TRUE(anim.IsName("Idle"));
    EXPECT_TRUE(listener.heard.size() == 1u);  // only the blink before it froze
    anim.Enabled(true);
    Frame(0.1);
    EXPECT_TRUE(anim.IsName("Wave"));
}

TEST_F(AnimatorFixture, EventsFireOncePerLoopAtTheirTime) {
    for (int i = 0; i < 20; ++i) Frame(0.1);
    const std::vector<std::optional<int>> args = [&] {
        std::vector<std::optional<int>> a;
        for (const Heard& h : listener.heard) a.push_back(h.arg);
        return a;
    }();
    // Two seconds of a 1 second loop: the events fall at 0.25, 0.75, 1.25 and 1.75, and are heard
    // at the frames 0.3, 0.8, 1.3 and 1.8.
    EXPECT_EQ(args, (std::vector<std::optional<int>>{1, 2, 1, 2}));
    ASSERT_EQ(listener.heard.size(), 4u);
    EXPECT_NEAR(listener.heard[0].at, 0.3, 1e-9);  // the first frame past 0.25
    EXPECT_NEAR(listener.heard[3].at, 1.8, 1e-9);
    EXPECT_EQ(listener.heard[0].name, "Blink");
}

TEST_F(AnimatorFixture, ALongFrameFiresEveryEventItStepsOver) {
    // Three whole loops with two events each make six; the next would come at 3.25. They must
    // arrive in clip order although one frame delivers them all.
    Frame(3.1);
    ASSERT_EQ(listener.heard.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(listener.heard[i].arg, std::optional<int>(i % 2 == 0 ? 1 : 2));
}

// No frame is stepped, so the trace is written by SetBool itself.
TEST_F(AnimatorFixture, BoolIsTracedOnlyWhenItChanges) {
    anim.SetBool("Happy", true);
    anim.SetBool("Happy", true);
    anim.SetBool("Happy", false);
    const auto traced = t.Events("anim_bool");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["param"], "Happy");
    EXPECT_EQ(traced[0]["value"], true);
    EXPECT_EQ(traced[1]["value"], false);
    EXPECT_EQ(traced[1]["object"], "Boy");
}

TEST(PanelController, OpensWithABounceAndClosesQuickly) {
    test::TestRuntime t;
    auto& panel = t.Create("Panel");
    auto& listener = panel.AddComponent<Listener>();
    auto& anim = panel.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
    t.Step();
    EXPECT_EQ(panel.transform.LocalScale().x, 0.0f);
    EXPECT_FALSE(anim.GetBool("Open"));
    anim.SetBool("Open", true);
    float peak = 0.0f;
    for (int i = 0; i < 30; ++i) {
        t.Step();
        // The overshoot is over by the last frame, so the largest scale is noted along the way.
        peak = std::max(peak, panel.transform.LocalScale().x);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_TRUE(anim.IsName("Open"));
    // Compared exactly, without a tolerance: the panel must end at full size, not merely near it.
    EXPECT_EQ(panel.transform.LocalScale(), glm::vec3(1.0f));
    anim.SetBool("Open", false);
    t.StepSeconds(0.2);
    EXPECT_TRUE(anim.IsName("Closed"));
    EXPECT_TRUE(anim.IsTag("Closed"));
    EXPECT_EQ(panel.transform.LocalScale().y, 0.0f);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].name, "PanelOpened");
    EXPECT_EQ(listener.heard[1].name, "PanelClosed");
}

// Play poses at once, when there is no Head to find. The Animator must look for the missing target
// again later, or the head would stay at 0 instead of reaching 0.5 + 0.25 = 0.75.
TEST(Animator, PlayRightAfterCreationStillFindsChildrenAddedLater) {
    test::TestRuntime t;
    auto& boy = t.Create("Boy");
    auto& anim = boy.AddComponent<engine::Animator>(
        [](engine::Animator& a) { a.Controller(engine::AnimatorController::Parse(BOY, "boy-test")); });
    anim.Play("Idle", 0.5f);  // a scene builder may do this before it adds the parts
    auto& head = boy.CreateChild("Head");
    t.runtime.Frame(0.25);
    EXPECT_NEAR(head.transform.LocalPosition().y, 0.75f, 1e-5f);
}
