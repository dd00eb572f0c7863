/*
 * Checks the input system's per-frame state and the ray queries against colliders. The input tests
 * push platform events and step one frame, then read what was pressed, held, released or moved in
 * it. The ray tests place boxes and spheres in a fresh runtime and shoot rays along z, with no
 * frame step needed in between. Expected distances follow from the collider's front face and the
 * ray's start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestRuntime.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SphereCollider.h"

namespace {

using engine::PlatformEvent;
using Kind = PlatformEvent::Kind;

struct InputFixture : ::testing::Test {
    test::TestRuntime t;
    // Initialised from the runtime above it, so the order of the two members matters. The pointer
    // is dereferenced unchecked, which requires the runtime to have an input system.
    engine::InputSystem& input = *t.runtime.FindSystem<engine::InputSystem>();
    // All events are queued before the step, so they land in the same frame; a call without events
    // is a quiet frame.
    void Frame(std::vector<PlatformEvent> events = {}) {
        for (const auto& e : events) t.platform.Push(e);
        t.Step();
    }
};

TEST_F(InputFixture, PrimaryPointerIsPressedHeldAndReleasedOnce) {
    Frame({{.kind = Kind::PointerDown, .position = {100, 50}}});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    Frame({{.kind = Kind::PointerMove, .position = {120, 60}}});
    // A press shows for a single frame, while holding goes on until the release.
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 60));
    Frame({{.kind = Kind::PointerUp, .position = {130, 70}}});
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    Frame();
    EXPECT_FALSE(input.PointerReleased());
}

TEST_F(InputFixture, TapWithinOneFrameStillPressesAndReleases) {
    Frame({{.kind = Kind::PointerDown, .position = {10, 10}}, {.kind = Kind::PointerUp, .position = {10, 10}}});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    // Both edges of the tap are reported, but the pointer is up again by the end of the frame.
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputFixture, FirstFingerIsThePointerAndTwoFingersPinchAndPan) {
    Frame({{.kind = Kind::FingerDown, .position = {100, 100}, .finger = 7}});
    Frame({{.kind = Kind::FingerDown, .position = {200, 100}, .finger = 8}});
    EXPECT_EQ(input.TouchCount(), 2u);
    // The second finger doesn't pull the pointer away from the first.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));
    Frame({{.kind = Kind::FingerMove, .position = {50, 100}, .finger = 7},
           {.kind = Kind::FingerMove, .position = {250, 100}, .finger = 8}});
    // The fingers go from 100 to 200 apart, a scale of 2. Their moves of -50 and +50 cancel out,
    // so the average is zero.
    EXPECT_FLOAT_EQ(input.PinchScale(), 2.0f);
    EXPECT_EQ(input.AverageTouchDelta(), glm::vec2(0, 0));
    Frame({{.kind = Kind::FingerMove, .position = {60, 110}, .finger = 7},
           {.kind = Kind::FingerMove, .position = {260, 110}, .finger = 8}});
    // Both fingers shift by the same amount and stay 200 apart, so this is a pure pan.
    EXPECT_FLOAT_EQ(input.PinchScale(), 1.0f);
    EXPECT_EQ(input.AverageTouchDelta(), glm::vec2(10, 10));
    // Lifting the second finger leaves the first one holding the pointer.
    Frame({{.kind = Kind::FingerUp, .position = {260, 110}, .finger = 8}});
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerReleased());
    Frame({{.kind = Kind::FingerUp, .position = {60, 110}, .finger = 7}});
    EXPECT_TRUE(input.PointerReleased());
}

TEST_F(InputFixture, WheelPinchesOnADesktop) {
    Frame({{.kind = Kind::Wheel, .value = 1.0f}});
    EXPECT_FLOAT_EQ(input.PinchScale(), 1.1f);
    Frame();
    // The scale is a factor for one frame, not a running total, so a quiet frame reads 1.
    EXPECT_FLOAT_EQ(input.PinchScale(), 1.0f);
}

TEST_F(InputFixture, BackKeyAndArrowTilt) {
    Frame({{.kind = Kind::KeyDown, .key = engine::Key::Back}, {.kind = Kind::KeyDown, .key = engine::Key::Left}});
    EXPECT_TRUE(input.BackPressed());
    EXPECT_FALSE(input.BackReleased());
    // The left arrow sets x to -1, and z is -1 alongside it.
    EXPECT_EQ(input.Tilt(), glm::vec3(-1, 0, -1));
    Frame({{.kind = Kind::KeyUp, .key = engine::Key::Back}});
    EXPECT_FALSE(input.BackPressed());
    EXPECT_TRUE(input.BackReleased());
    EXPECT_TRUE(input.KeyHeld(engine::Key::Left));
}

struct RaycastFixture : ::testing::Test {
    test::TestRuntime t;
    engine::BoxCollider& Box(const char* name, glm::vec3 at, glm::vec3 size = glm::vec3(1)) {
        engine::GameObject& o = t.Create(name);
        o.transform.Position(at);
        // The size is set in the callback, as part of adding the collider, and the box is centred
        // on its object.
        return o.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) { b.size = size; });
    }
    // Starts at z = -10 and looks towards positive z, so colliders with a smaller z are hit first.
    engine::Ray Forward(float x, float y) { return {{x, y, -10.0f}, {0, 0, 1}}; }
};

TEST_F(RaycastFixture, NearestHitWinsAndAllHitsComeNearestFirst) {
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 1});
    Box("aside", {3, 0, 0});
    auto hit = engine::Raycast(Forward(0.2f, 0.2f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "near");
    // The near box is one unit deep around z = 1, so its front face is at 0.5, which is 10.5 from
    // the start at -10.
    EXPECT_FLOAT_EQ(hit->distance, 10.5f);
    EXPECT_EQ(hit->normal, glm::vec3(0, 0, -1));
    auto all = engine::RaycastAll(Forward(0.2f, 0.2f));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].Object().Name(), "far");
    // A reach of 5 ends well before the first face at 10.5.
    EXPECT_FALSE(engine::Raycast(Forward(0.2f, 0.2f), 5.0f));
    // x = 1.6 passes through the gap between the middle boxes, which end at 0.5, and the one
    // aside, which begins at 2.5.
    EXPECT_FALSE(engine::Raycast(Forward(1.6f, 0.0f)));
}

TEST_F(RaycastFixture, BoxFollowsItsObjectsRotationAndScale) {
    engine::BoxCollider& box = Box("long", {0, 0, 0}, {1, 0.2f, 1});
    // The box reaches only 0.1 up from its centre, so a ray at 0.4 passes above it.
    EXPECT_FALSE(engine::Raycast(Forward(0.0f, 0.4f)));
    box.Host().transform.LocalEulerAngles({0, 0, 90});  // now tall and thin
    EXPECT_TRUE(engine::Raycast(Forward(0.0f, 0.4f)));
    // Turned by 90 degrees, the box reaches 0.5 up but only 0.1 sideways, so 0.3 misses.
    EXPECT_FALSE(engine::Raycast(Forward(0.3f, 0.0f)));
    // Four times the width gives 0.4 to each side, which now takes in the ray at 0.3.
    box.Host().transform.LocalScale({4, 4, 1});
    EXPECT_TRUE(engine::Raycast(Forward(0.3f, 0.0f)));
}

TEST_F(RaycastFixture, SphereDisabledInactiveAndMaskedCollidersAreSkipped) {
    engine::GameObject& ball = t.Create("ball");
    ball.transform.Position({0, 0, 2});
    auto& sphere = ball.AddComponent<engine::SphereCollider>([](engine::SphereCollider& s) { s.radius = 1.0f; });
    auto hit = engine::Raycast(Forward(0, 0));
    ASSERT_TRUE(hit);
    // The ball's front is at 2 - 1 = 1, which is 11 from the start.
    EXPECT_FLOAT_EQ(hit->distance, 11.0f);
    EXPECT_FALSE(engine::Raycast(Forward(0, 1.01f)));

    sphere.layer = 3;
    // Bit n of the mask stands for layer n, so bit 2 leaves out a collider on layer 3. The
    // distance of -1 sets no limit, as the next ray still hits.
    EXPECT_FALSE(engine::Raycast(Forward(0, 0), -1.0f, 1u << 2));
    EXPECT_TRUE(engine::Raycast(Forward(0, 0), -1.0f, 1u << 3));
    sphere.isTrigger = true;
    // The last argument leaves out triggers, even with every layer let in.
    EXPECT_FALSE(engine::Raycast(Forward(0, 0), -1.0f, engine::ALL_LAYERS, false));
    sphere.Enabled(false);
    EXPECT_FALSE(engine::Raycast(Forward(0, 0)));
    // Enabled again first, so the miss below comes from the inactive object alone.
    sphere.Enabled(true);
    ball.SetActive(false);
    EXPECT_FALSE(engine::Raycast(Forward(0, 0)));
}

}  // namespace

TEST_F(RaycastFixture, ARayWithANanOrInfinitePartHitsNothing) {
    // This box and the ball both lie in the path of the plain forward ray, so a bad value that
    // slipped through would have something to hit.
    Box("box", {0, 0, 0}, glm::vec3(2));
    t.Create("ball").AddComponent<engine::SphereCollider>([](engine::SphereCollider& s) { s.radius = 1.0f; });
    // Comparisons with NaN are false, so a range test that only rejects values outside its limits
    // would let NaN pass.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const engine::Ray rays[] = {{{nan, nan, -10}, {0, 0, 1}}, {{0, 0, -10}, {nan, 0, 1}}, {{inf, 0, -10}, {0, 0, 1}},
                                {{0, 0, -10}, {0, inf, 1}}};
    for (const engine::Ray& ray : rays) {
        SCOPED_TRACE(testing::PrintToString(ray.origin.x) + " " + testing::PrintToString(ray.direction.x));
        EXPECT_FALSE(engine::Raycast(ray));
        EXPECT_TRUE(engine::RaycastAll(ray).empty());
    }
    // Shows that the misses above come from the rays and not from an empty scene.
    EXPECT_TRUE(engine::Raycast(Forward(0, 0))) << "a finite ray still hits";
}
