/*
 * Feeds pointer, finger and key events to the platform and reads back the tilt TiltSteering gives
 * for a player's x. The tilt compares the finger's place in the world with the player's, so the
 * fixture sets up a main camera to turn pixels into units. A step follows each event so that the
 * input is taken in before the tilt is read.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/PlatformEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/minigames/common/TiltSteering.h"

namespace {

using engine::PlatformEvent;

/// A 1280x720 screen over a camera that shows 12.8 x 7.2 world units around the origin:
/// 100 pixels a unit, the screen's middle at x = 0.
struct TiltSteeringTest : ::testing::Test {
    void SetUp() override {
        engine::GameObject& camera = t.Create("Main Camera");
        camera.Tag("MainCamera");
        camera.transform.LocalPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>();
        t.Step();
    }
    void Push(PlatformEvent::Kind kind, glm::vec2 at = {0.0f, 0.0f}, engine::Key key = engine::Key::None) {
        t.platform.Push({.kind = kind, .position = at, .key = key});
        t.Step();
    }
    test::TestRuntime t;
};

TEST_F(TiltSteeringTest, AFingerHeldBesideThePlayerTiltsFullyThatWayAndEasesOffUnderIt) {
    struct Case {
        const char* name;
        float fingerPixelsX;
        float playerX;
        float tilt;
    };
    // Pixel 100 lies at x = (100 - 640) / 100 = -5.4, which is 7.4 left of a player at 2, so the
    // tilt stops at -1. Pixel 670 is only 0.3 right of a player at 0 and gives 0.3 /
    // EASE_DISTANCE.
    const Case cases[] = {
        {"far left of the player", 100.0f, 2.0f, -1.0f},
        {"far right", 1200.0f, -3.0f, 1.0f},
        {"just right: part of a tilt", 640.0f + 30.0f, 0.0f, 0.3f / TiltSteering::EASE_DISTANCE},
        {"just left", 640.0f - 30.0f, 0.0f, -0.3f / TiltSteering::EASE_DISTANCE},
        {"under the finger", 940.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Push(PlatformEvent::Kind::PointerDown, {c.fingerPixelsX, 300.0f});
        EXPECT_NEAR(TiltSteering::Horizontal(c.playerX), c.tilt, 1e-4f);
        // Lifting also leaves the next case to start without a finger down.
        Push(PlatformEvent::Kind::PointerUp, {c.fingerPixelsX, 300.0f});
        EXPECT_FLOAT_EQ(TiltSteering::Horizontal(c.playerX), 0.0f) << "lifted, nothing steers";
    }
}

TEST_F(TiltSteeringTest, AFingerOnATouchScreenSteersAsTheMouseDoes) {
    t.platform.Push({.kind = PlatformEvent::Kind::FingerDown, .position = {100.0f, 300.0f}, .finger = 7});
    t.Step();
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(0.0f), -1.0f);
    t.platform.Push({.kind = PlatformEvent::Kind::FingerMove, .position = {1200.0f, 300.0f}, .finger = 7});
    t.Step();
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(0.0f), 1.0f);
    t.platform.Push({.kind = PlatformEvent::Kind::FingerUp, .position = {1200.0f, 300.0f}, .finger = 7});
    t.Step();
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(0.0f), 0.0f);
}

TEST_F(TiltSteeringTest, WithoutAFingerTheArrowKeysTiltByAFullUnitAndAButtonIsNoSteering) {
    Push(PlatformEvent::Kind::KeyDown, {}, engine::Key::Left);
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(0.0f), -1.0f);
    Push(PlatformEvent::Kind::KeyUp, {}, engine::Key::Left);
    Push(PlatformEvent::Kind::KeyDown, {}, engine::Key::Right);
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(0.0f), 1.0f);
    Push(PlatformEvent::Kind::KeyUp, {}, engine::Key::Right);

    // From here a press left of pixel 200 counts as on the UI. Without this, pixel 100 would be
    // far left of the player at 2 and tilt by -1, so the zero comes from the hit test.
    engine::InputSystem::Find()->SetUiHitTest([](glm::vec2 at) { return at.x < 200.0f; });
    Push(PlatformEvent::Kind::PointerDown, {100.0f, 650.0f});
    EXPECT_FLOAT_EQ(TiltSteering::Horizontal(2.0f), 0.0f) << "a finger on a button";
}

}  // namespace
