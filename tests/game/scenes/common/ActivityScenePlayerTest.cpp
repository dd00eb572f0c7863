/*
 * Tests the shared base of activity players on a small stage: work reported frame by frame gathers
 * into steps of progress only while the animator is in a state tagged "Activity", and touches
 * raised on the input reach the player's handlers. Stage wires the objects together; the tests
 * then switch animator parameters, report work or raise events, and step frames.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/scenes/common/ActivityScenePlayer.h"

namespace {

// Passes itself as the template argument and registers in its constructor. The touch handlers only
// count calls, so a touch moves nothing else here.
class TestActivityPlayer : public ActivityScenePlayer<TestActivityPlayer> {
public:
    TestActivityPlayer() { Initialize(this); }
    int touchesDown = 0, touchesUp = 0;
    void OnScreenTouchDown(glm::vec3, WorldObject*) override { ++touchesDown; }
    void OnScreenTouchUp(glm::vec3) override { ++touchesUp; }
};

// Two states: resting ("Idle") and doing it ("Activity"), switched by "Busy".
constexpr const char* CONTROLLER = R"({
  "parameters": [{"name": "Busy", "type": "bool"}, {"name": "IsLooking", "type": "bool"},
                 {"name": "MouseX", "type": "float"}, {"name": "MouseY", "type": "float"}],
  "states": [{"name": "Rest", "tag": "Idle"}, {"name": "Doing", "tag": "Activity"}],
  "transitions": [{"from": "Rest", "to": "Doing", "conditions": [{"parameter": "Busy", "mode": "true"}]},
                  {"from": "Doing", "to": "Rest", "conditions": [{"parameter": "Busy", "mode": "false"}]}]
})";

// The pointers borrow objects living in the scene of `t` and are valid only as long as it is.
struct Stage {
    test::TestRuntime t;
    ActivityProgress* activity = nullptr;
    engine::Animator* animator = nullptr;
    TestActivityPlayer* player = nullptr;
    PlayerInput* input = nullptr;

    Stage() {
        activity = &t.Create(t.runtime.GetScenes().ActiveSceneName()).AddComponent<ActivityProgress>();
        input = &t.Create("Input").AddComponent<PlayerInput>();
        engine::GameObject& boy = t.Create("Boy");
        animator = &boy.AddComponent<engine::Animator>(
            [](engine::Animator& a) { a.Controller(engine::AnimatorController::Parse(CONTROLLER, "activity-test")); });
        // The callback reads `animator`, so the Animator must be added first.
        player = &boy.AddComponent<TestActivityPlayer>([&](TestActivityPlayer& p) { p.PlayerAnimator = animator; });
        t.Step();
    }
};

// Work counts only in an "Activity" state: 15 s of it fill the activity in steps of 0.1, one
// about every 90 frames at 60 fps; resting counts nothing.
TEST(ActivityScenePlayer, CountsWorkOnlyWhileInAnActivityState) {
    Stage s;
    // 200 frames are about 3.3 s, enough for two steps of 1.5 s if resting counted.
    for (int i = 0; i < 200; ++i) {
        s.player->ReportActivityFrame(15.0f);
        s.t.Step();
    }
    EXPECT_EQ(s.activity->GetVal(), 0.0f) << "resting";
    s.animator->SetBool("Busy", true);
    // Setting "Busy" only changes the parameter; the transition needs a frame.
    s.t.Step();
    ASSERT_TRUE(s.player->InActivityState());
    for (int i = 0; i < 89; ++i) {
        s.player->ReportActivityFrame(15.0f);
        s.t.Step();
    }
    EXPECT_EQ(s.activity->GetVal(), 0.0f) << "89 frames gather less than a step";
    // 90 frames of 1/60 s land exactly on 1.5 s, where rounding could go either way; a 91st report
    // clears it.
    s.player->ReportActivityFrame(15.0f);
    s.player->ReportActivityFrame(15.0f);
    EXPECT_NEAR(s.activity->GetVal(), 0.1f, 1e-6f) << "two more pass it";
}

// The scene's touch events reach the player until it is gone; the eyes ease toward the finger.
TEST(ActivityScenePlayer, GetsTheTouchEventsAndLooksAtTheFinger) {
    Stage s;
    s.input->ScreenTouchDown.Raise({1280, 360, 0}, nullptr);
    s.input->ScreenTouchUp.Raise({1280, 360, 0});
    EXPECT_EQ(s.player->touchesDown, 1);
    EXPECT_EQ(s.player->touchesUp, 1);
    s.animator->SetBool("IsLooking", true);
    // Set by hand because the overridden touch handlers do not set it. Only the sign is checked,
    // not the easing speed.
    s.player->destinationCoordinates = {1.0f, 0.0f};
    s.t.Step(10);
    EXPECT_GT(s.animator->GetFloat("MouseX"), 0.0f) << "the eyes turn toward the finger";
}

}  // namespace
