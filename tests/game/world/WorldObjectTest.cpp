/*
 * Runs world components inside a small test runtime and checks what they leave behind after a
 * known number of frames. Each test creates objects, sets up its component through the lambda
 * given to AddComponent, then advances time with Step or StepSeconds before it reads positions,
 * angles, colours or flags. Drag calls, Show, Hide and Toggle are checked without a step in
 * between, while flights, shadows and the toggler's first state need frames to pass. The layout of
 * expected times assumes 60 frames a second.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/ShadowFollow.h"
#include "game/world/TogglerObject.h"
#include "game/world/WorldObject.h"

namespace {

// The runtime must stay the first member: members initialise in declaration order, and both
// references below come from objects it creates.
struct WorldObjectFixture : ::testing::Test {
    test::TestRuntime t;
    WorldObject& toy = t.Create("Toy").AddComponent<WorldObject>([](WorldObject& w) { w.isDragable = true; });
    engine::GameObject& home = t.Create("Home");

    // Rays run parallel to the z axis, so they meet a plane at any depth at the same x and y, and
    // expected positions can be read straight from the arguments.
    static engine::Ray RayAt(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }
    glm::vec3 At() const { return toy.HostTransform().Position(); }
};

TEST_F(WorldObjectFixture, DragFollowsTheFingerAtItsOwnDepthAndStopsAtTheBoxEdges) {
    toy.HostTransform().Position({0, 0, 3});
    toy.InitDrag(RayAt(0, 0), 12.0f);
    toy.Drag(RayAt(-40, 25));
    EXPECT_EQ(At(), glm::vec3(-40, 25, 3));

    // The box acts as centre and half extents: x is held to -2..2 and y to -1..1, so (-40, 25)
    // lands on (-2, 1). Its zero z extent does not flatten the toy, which keeps depth 3.
    toy.bounds = engine::Box{{0, 0, 0}, {2, 1, 0}};
    toy.Drag(RayAt(-40, 25));
    EXPECT_EQ(At(), glm::vec3(-2, 1, 3));
    toy.Drag(RayAt(0.5f, -0.25f));
    EXPECT_EQ(At(), glm::vec3(0.5f, -0.25f, 3));
}

TEST_F(WorldObjectFixture, ReleaseFliesHomeInHalfASecondThenTurnsInAFifth) {
    home.transform.Position({4, 2, 0});
    home.transform.EulerAngles({0, 0, 90});
    toy.fallback = &home;
    toy.OnRelease();
    t.Step(15);  // 60 frames a second: a quarter second
    EXPECT_GT(At().x, 0.5f);
    EXPECT_LT(At().x, 4.0f);
    t.Step(15);
    EXPECT_NEAR(At().x, 4.0f, 1e-4f);
    EXPECT_NEAR(At().y, 2.0f, 1e-4f);
    EXPECT_NEAR(toy.HostTransform().EulerAngles().z, 0.0f, 1e-3f);  // the turn has not started yet
    // The flight took 30 frames; 6 more are 0.1 s, half of the 0.2 s turn, so the angle must lie
    // strictly between start and end.
    t.Step(6);
    const float midTurn = toy.HostTransform().EulerAngles().z;
    EXPECT_GT(midTurn, 1.0f);
    EXPECT_LT(midTurn, 89.0f);
    t.Step(6);
    EXPECT_NEAR(toy.HostTransform().EulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(WorldObjectFixture, GrabbingWhileItFliesHomeStopsTheFlight) {
    home.transform.Position({4, 0, 0});
    toy.fallback = &home;
    toy.OnRelease();
    t.StepSeconds(0.2);
    // At 0.2 s the half-second flight is still running. InitDrag alone puts the toy under the ray,
    // and the following second would expose a leftover flight or turn, since both together last
    // 0.7 s.
    toy.InitDrag(RayAt(-1, -1), 10.0f);
    t.StepSeconds(1.0);
    EXPECT_EQ(At(), glm::vec3(-1, -1, 0));
}

TEST_F(WorldObjectFixture, MoveToWithoutDestinationNeverCompletes) {
    bool completed = false;
    // With no fallback set, the callback stays uncalled even after a second. The later 0.75 s just
    // exceeds the 0.7 s of flight and turn.
    toy.OnRelease([&] { completed = true; });
    t.StepSeconds(1.0);
    EXPECT_FALSE(completed);
    toy.fallback = &home;
    toy.OnRelease([&] { completed = true; });
    t.StepSeconds(0.75);
    EXPECT_TRUE(completed);
}

TEST_F(WorldObjectFixture, HideAndShowSwitchTheVisiblePartWithTextureAndTint) {
    engine::GameObject& part = toy.Host().CreateChild("Look");
    auto& sprite = part.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.sprite = "art/a.svg"; });
    int showcased = 0;
    toy.ActionOnShowcase.Subscribe([&] { ++showcased; });
    toy.Show();  // no visible part yet: only the action list
    EXPECT_EQ(showcased, 1);
    toy.visiblePart = &part;
    toy.Hide();
    EXPECT_FALSE(part.ActiveSelf());
    // Setting these fields while hidden is enough, because Show passes them on to the sprite of
    // the visible part.
    toy.Texture = "art/b.svg";
    toy.TextureColor = {1, 0, 0, 0.5f};
    toy.Show();
    EXPECT_TRUE(part.ActiveSelf());
    EXPECT_EQ(sprite.sprite, "art/b.svg");
    EXPECT_EQ(sprite.Color(), glm::vec4(1, 0, 0, 0.5f));
}

// One row of the fade table; the name becomes the test's suffix, so it must be unique and use only
// characters googletest accepts.
struct ShadowCase {
    const char* name;
    float height;
    float alpha;
};

class ShadowAlpha : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowAlpha, FadesWithTheHeightOfItsObject) {
    test::TestRuntime t;
    engine::GameObject& ball = t.Create("Ball");
    ball.transform.Position({0, GetParam().height, 0});
    engine::GameObject& shadow = t.Create("Shadow");
    auto& sprite = shadow.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.Color({0, 0, 0, 0.7f}); });
    shadow.AddComponent<ShadowFollow>([&](ShadowFollow& f) { f.objToFollow = &ball; });
    t.Step(3);
    EXPECT_NEAR(sprite.Color().a, GetParam().alpha, 1e-5f);
    EXPECT_EQ(glm::vec3(sprite.Color()), glm::vec3(0, 0, 0));
}

// Half a unit up keeps the full starting alpha 0.7, three units give 0.4 and seven give 0. The row
// at -3 matches the one at 3, so distance counts, not direction.
INSTANTIATE_TEST_SUITE_P(Heights, ShadowAlpha,
                         ::testing::Values(ShadowCase{"ThreeUnits", 3.0f, 0.4f}, ShadowCase{"HalfAUnit", 0.5f, 0.7f},
                                           ShadowCase{"SevenUnits", 7.0f, 0.0f}, ShadowCase{"Below", -3.0f, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowFollow, StaysWithinReachOfThePointUnderItsObject) {
    test::TestRuntime t;
    engine::GameObject& ball = t.Create("Ball");
    ball.transform.Position({5, 2, 0});
    engine::GameObject& shadow = t.Create("Shadow");
    shadow.AddComponent<ShadowFollow>([&](ShadowFollow& f) { f.objToFollow = &ball; });
    t.Step();
    // One frame at 10 units a second is about 0.167, so the shadow rests near x = 4.833. It gets
    // there from 0 in a single step, and y stays 0 although the ball is at height 2.
    const float reach = 10.0f / 60.0f;
    EXPECT_NEAR(shadow.transform.Position().x, 5.0f - reach, 1e-4f);
    EXPECT_FLOAT_EQ(shadow.transform.Position().y, 0.0f);
    t.Step(60);
    EXPECT_NEAR(shadow.transform.Position().x, 5.0f - reach, 1e-4f);  // within reach: it rests
}

TEST(ShadowFollow, WithoutAnObjectSwitchesItselfOff) {
    test::TestRuntime t;
    auto& f = t.Create("Shadow").AddComponent<ShadowFollow>();
    t.Step();
    EXPECT_FALSE(f.Enabled());
}

TEST(TogglerObject, InitAppliesTheStateOnTheFirstFrameThenToggleFlips) {
    test::TestRuntime t;
    std::vector<std::string> ran;
    auto& toggler = t.Create("Lamp").AddComponent<TogglerObject>([&](TogglerObject& o) {
        // IsOn is left at its default, so the first frame runs the off list, once even over two
        // frames. Toggle then runs the on list immediately, without another step.
        o.Init = true;
        o.ToggleOn.Subscribe([&] { ran.push_back("on"); });
        o.ToggleOff.Subscribe([&] { ran.push_back("off"); });
    });
    t.Step(2);
    EXPECT_EQ(ran, std::vector<std::string>{"off"});
    toggler.Toggle();
    EXPECT_TRUE(toggler.IsOn);
    EXPECT_EQ(ran, (std::vector<std::string>{"off", "on"}));
}

}  // namespace
