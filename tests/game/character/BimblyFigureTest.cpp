/*
 * Puts the boy into a small rendered room and checks that his parts are there and drawn, that rays
 * find the touchable ones, and that the animator's parameters lead to the expected states. The
 * fixture builds camera, bedroom and figure and runs one frame, so there is a drawn picture before
 * a test begins. The tests then set triggers, flags or look values, let time pass, and compare the
 * animator's state with the transforms and active parts of the figure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyFigure.h"
#include "game/character/BimblyMouth.h"
#include "game/world/WorldObject.h"

namespace {

// Rendering has to be on for the draw count and the saved pictures to have anything to show.
engine::RuntimeOptions Rendering() {
    engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
    o.render = true;
    return o;
}

/// The boy in his bedroom, seen by the main camera, feet near the bottom of the screen.
struct BimblyRoom : ::testing::Test {
    test::TestRuntime t{{.headless = true}, Rendering()};
    BimblyFigure::Parts boy;

    BimblyRoom() {
        engine::GameObject& cam = t.Create("Camera");
        cam.Tag("MainCamera");
        cam.transform.Position({0, 0, -10});
        cam.AddComponent<engine::Camera>();
        t.Create("Bedroom").AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
            s.sprite = "art/rooms/bedroom.svg";
            s.size = {12.8f, 7.2f};
            // A low order keeps the bedroom behind the boy.
            s.sortingOrder = -100;
        });
        engine::GameObject& stage = t.Create("Stage");
        stage.transform.Position({0, -3.2f, 0});
        boy = BimblyFigure::Build(stage);
        t.Step();
    }

    engine::Animator& Anim() { return *boy.animator; }
    /// Saves a picture of the last frame when BIMBLY_SHOTS_DIR names a folder.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("BIMBLY_SHOTS_DIR");
        if (!dir) return;
        // Reached only when a folder was named; it is created on first use, so the save does not
        // depend on it being there.
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(t.platform.SaveScreenshot(std::filesystem::path(dir) / (name + ".png")));
    }
    // Casts from the camera's depth, z = -10, along +z, so only x and y of the point matter. Gives
    // null when nothing is hit or the object hit has no WorldObject.
    WorldObject* Hit(glm::vec3 world) {
        auto hit = engine::Raycast({{world.x, world.y, -10}, {0, 0, 1}});
        return hit ? hit->Object().GetComponent<WorldObject>() : nullptr;
    }
};

TEST_F(BimblyRoom, BuildsEveryPartAndDrawsThem) {
    // Has to be fatal: the lines below go through root and animator.
    ASSERT_TRUE(boy.root && boy.animator && boy.mouth);
    for (const char* path : {"Body/Head/EyeLeft/PupilLeft", "Body/Head/Mouth/MouthOpen", "Body/LegRight", "Chair"})
        EXPECT_NE(boy.root->transform.Find(path), nullptr) << path;
    // A lower bound, so added parts do not break the test; the bedroom is part of the drawn world
    // too.
    EXPECT_GE(engine::RenderSystem::Find()->LastWorldDrawCount(), 18);
    EXPECT_TRUE(Anim().IsTag("Idle"));
}

TEST_F(BimblyRoom, TouchablePartsAreFoundByRays) {
    auto at = [&](const char* part) { return boy.root->transform.Find(part)->Position(); };
    // Each probe starts at the part's own position and is shifted onto its touch area: upwards for
    // head, body and chair, downwards for arms and legs. The sideways shifts of the arms mirror
    // each other, 0.1 and -0.1.
    EXPECT_EQ(Hit(at("Body/Head") + glm::vec3(0, 1.0f, 0)), boy.head.Get());
    EXPECT_EQ(Hit(at("Body") + glm::vec3(0, 1.9f, 0)), boy.body.Get());
    EXPECT_EQ(Hit(at("Body/ArmLeft") + glm::vec3(0.1f, -1.0f, 0)), boy.leftArm.Get());
    EXPECT_EQ(Hit(at("Body/ArmRight") + glm::vec3(-0.1f, -1.0f, 0)), boy.rightArm.Get());
    EXPECT_EQ(Hit(at("Body/LegLeft") + glm::vec3(0, -0.6f, 0)), boy.leftLeg.Get());
    EXPECT_EQ(Hit(at("Body/LegRight") + glm::vec3(0, -0.6f, 0)), boy.rightLeg.Get());
    EXPECT_EQ(Hit(at("Chair") + glm::vec3(1.7f, 1.5f, 0)), boy.chair.Get());
}

TEST_F(BimblyRoom, EachTouchTriggerPlaysItsReactionAndReturnsToIdle) {
    t.StepSeconds(1.0);
    Shot("idle");
    for (const char* trigger : {"Head", "Chest", "LeftHand", "RightHand", "LeftLeg", "RightLeg", "Chair"}) {
        // Each trigger has the same name as the state it leads to. After 0.35 s the reaction is
        // still playing; 2 s more let it end, so the next trigger starts from idle again.
        Anim().SetTrigger(trigger);
        t.StepSeconds(0.35);
        EXPECT_TRUE(Anim().IsName(trigger)) << trigger;
        Shot(std::string("touch_") + trigger);
        t.StepSeconds(2.0);
        EXPECT_TRUE(Anim().IsTag("Idle")) << trigger;
    }
}

TEST_F(BimblyRoom, ListensTalksWithAnOpenMouthAndTurnsDrowsy) {
    Anim().SetBool("IsListening", true);
    t.StepSeconds(0.6);
    EXPECT_TRUE(Anim().IsTag("Listening"));
    Shot("listening");

    Anim().SetBool("IsListening", false);
    Anim().SetBool("IsTalking", true);
    t.StepSeconds(0.3);
    EXPECT_TRUE(Anim().IsTag("Talking"));
    boy.mouth->transform.LocalEulerAngles({0, 0, 14});  // as lip-sync turns it
    // One frame lets BimblyMouth take up the new angle: 14 degrees open the mouth by more than
    // 0.8, and the open picture replaces the closed one.
    t.Step();
    auto* mouth = boy.root->GetComponent<BimblyMouth>();
    EXPECT_GT(mouth->Opening(), 0.8f);
    EXPECT_TRUE(boy.root->transform.Find("Body/Head/Mouth/MouthOpen")->Owner().ActiveSelf());
    EXPECT_FALSE(boy.root->transform.Find("Body/Head/Mouth/MouthClosed")->Owner().ActiveSelf());
    Shot("talking");

    Anim().SetBool("IsTalking", false);
    // Turned back by hand, as the test had turned it; the open mouth must be gone again in the
    // drowsy pose.
    boy.mouth->transform.LocalEulerAngles({0, 0, 0});
    Anim().SetBool("Interactable", false);
    t.StepSeconds(2.0);
    EXPECT_TRUE(Anim().IsTag("Drowsy"));
    EXPECT_FALSE(boy.root->transform.Find("Body/Head/Mouth/MouthOpen")->Owner().ActiveSelf());
    Shot("drowsy");
}

TEST_F(BimblyRoom, PupilsFollowTheLookParameters) {
    engine::Transform* pupil = boy.root->transform.Find("Body/Head/EyeLeft/PupilLeft");
    // A copy taken before the parameters change. The look values 1 and -1 must then move the pupil
    // more than 0.05 to the right and more than 0.05 down.
    const glm::vec3 rest = pupil->LocalPosition();
    Anim().SetFloat("MouseX", 1.0f);
    Anim().SetFloat("MouseY", -1.0f);
    t.Step();
    EXPECT_GT(pupil->LocalPosition().x, rest.x + 0.05f);
    EXPECT_LT(pupil->LocalPosition().y, rest.y - 0.05f);
    Shot("looking");
}

TEST_F(BimblyRoom, GreetsWhenToldToSayHello) {
    // Jumps straight to the Start state; with SayHello set, the animator is in Hello half a second
    // later.
    Anim().Play("Start");
    Anim().SetBool("SayHello", true);
    t.StepSeconds(0.5);
    EXPECT_TRUE(Anim().IsName("Hello"));
    Shot("hello");
    // A panel opened: drowsy in the busy pose until touched again.
    Anim().SetBool("Interactable", false);
    // Interactable is already off when Work begins, and half a second later the pose must still
    // hold and not have given way to another state.
    Anim().Play("Work");
    t.StepSeconds(0.5);
    EXPECT_TRUE(Anim().IsName("Work"));
    Shot("work");
}

}  // namespace
