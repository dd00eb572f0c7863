/*
 * Feeds pointer and key events to a test runtime and checks which world objects, event listeners
 * and back handlers react. The fixture sets up a camera and an input service, then counts its
 * touch signals, while probe objects log each call they get. A test queues events, steps the
 * runtime so that they are processed, and then compares the logs, counters and recorded
 * analytics-style events. The last two tests call the coordinate helpers directly, without input
 * events.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/InputHelper.h"
#include "game/world/PlayerInput.h"
#include "game/world/WorldObject.h"

namespace {

using engine::PlatformEvent;
using Kind = PlatformEvent::Kind;

/// Notes every call the input service makes on it.
class Probe : public WorldObject {
public:
    // Call names in order of arrival. Each override logs first and then forwards to the base, so
    // the real click and drag behaviour still runs under the log.
    std::vector<std::string> calls;
    void OnClick() override {
        calls.push_back("click");
        WorldObject::OnClick();
    }
    void InitDrag(const engine::Ray& ray, float distance) override {
        calls.push_back("init");
        WorldObject::InitDrag(ray, distance);
    }
    void Drag(const engine::Ray& ray) override {
        calls.push_back("drag");
        WorldObject::Drag(ray);
    }
    void OnRelease() override {
        calls.push_back("release");
        WorldObject::OnRelease();
    }
};

// Unlike the probe, this replaces the base action instead of forwarding to it, so only the count
// shows that the handler ran.
class CountingBackPress : public BackPress {
public:
    int executed = 0;
    void Execute() override { ++executed; }
};

// 1280 x 720 at 100 pixels a unit: pixel (640 + 100x, 360 + 100y) is world (x, y).
struct PlayerInputFixture : ::testing::Test {
    test::TestRuntime t;
    PlayerInput* input = nullptr;
    int downs = 0, ups = 0;
    // The object passed with each touch-down signal, one entry per signal, so back() is what was
    // held at the latest one.
    std::vector<WorldObject*> downDragged;

    PlayerInputFixture() {
        engine::GameObject& cam = t.Create("Camera");
        cam.Tag("MainCamera");
        cam.transform.Position({0, 0, -10});
        cam.AddComponent<engine::Camera>();
        input = &t.Create("Input").AddComponent<PlayerInput>();
        // The handlers capture this, so they write straight into the fixture's counters and are
        // tied to its lifetime.
        input->ScreenTouchDown.Subscribe([this](glm::vec3, WorldObject* dragged) {
            ++downs;
            downDragged.push_back(dragged);
        });
        input->ScreenTouchUp.Subscribe([this](glm::vec3) { ++ups; });
    }

    // Places a collider and a probe on the same object. With both flags left false the object is a
    // plain one, clicked on release.
    Probe& Object(const char* name, glm::vec3 at, bool dragable = false, bool holdable = false) {
        engine::GameObject& o = t.Create(name);
        o.transform.Position(at);
        o.AddComponent<engine::BoxCollider>();
        return o.AddComponent<Probe>([&](Probe& p) {
            p.isDragable = dragable;
            p.isHoldable = holdable;
        });
    }
    // Turns world x, y into screen pixels: (1.5, 0.5) becomes (790, 410). It holds only for this
    // camera and screen size.
    static glm::vec2 Pixel(float x, float y) { return {640 + 100 * x, 360 + 100 * y}; }
    // Down, Move and Up push an event and do not advance a frame; a Step must follow before its
    // effects can be checked.
    void Down(glm::vec2 p) { t.platform.Push({.kind = Kind::PointerDown, .position = p}); }
    void Move(glm::vec2 p) { t.platform.Push({.kind = Kind::PointerMove, .position = p}); }
    void Up(glm::vec2 p) { t.platform.Push({.kind = Kind::PointerUp, .position = p}); }
};

TEST_F(PlayerInputFixture, RestingFingerRaisesTouchDownEveryFrameAndOneTouchUp) {
    Object("Body", {0, 0, 0});
    Down(Pixel(0, 0));
    // Five frames pass with a single pointer-down event, so the signal repeats from the held state
    // and not from new events.
    t.Step(5);
    EXPECT_EQ(downs, 5);
    EXPECT_EQ(ups, 0);
    Up(Pixel(0, 0));
    t.Step(3);
    EXPECT_EQ(downs, 5);
    EXPECT_EQ(ups, 1);
}

TEST_F(PlayerInputFixture, TapOnTheInterfaceReachesNeitherWorldNorEvents) {
    Probe& plain = Object("Plain", {0, 0, 0});
    // Marks everything left of x = 700 as interface. The tap lands at x = 640, over the object but
    // inside that area.
    t.runtime.FindSystem<engine::InputSystem>()->SetUiHitTest([](glm::vec2 p) { return p.x < 700; });
    Down(Pixel(0, 0));
    t.Step(2);
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_TRUE(plain.calls.empty());
    EXPECT_EQ(downs + ups, 0);
    EXPECT_TRUE(t.Events("world_click").empty());
}

// A button that closes its panel as it is clicked (a dialog's "Collect", the card of the room
// already open) is gone before the world looks under the lifted finger: the release was the
// button's, and the boy behind is not poked by it.
TEST_F(PlayerInputFixture, AButtonThatClosesItsPanelKeepsItsTapOffTheWorld) {
    Probe& chair = Object("Chair", {0, 0, 0});
    engine::GameObject& canvas = t.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>().Stretch();
    engine::GameObject& panel = t.Scene().CreateObject("Panel", &canvas);
    panel.AddComponent<engine::RectTransform>().Stretch();
    panel.AddComponent<engine::Image>();
    int clicks = 0;
    panel.AddComponent<engine::Button>().onClick.Subscribe([&] {
        ++clicks;
        panel.SetActive(false);
    });
    t.Step();
    // The first tap hits the button, which hides the panel during the release. The second finds no
    // panel and reaches the chair.
    for (int tap = 0; tap < 2; ++tap) {
        Down(Pixel(0, 0));
        t.Step(2);
        Up(Pixel(0, 0));
        t.Step();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(chair.calls, std::vector<std::string>{"click"}) << "only the second tap, on the bare room, pokes him";
    EXPECT_EQ(t.Events("world_click").size(), 1u);
}

TEST_F(PlayerInputFixture, PlainObjectIsClickedOnceOnReleaseAndHoldableEveryFrame) {
    Probe& plain = Object("Plain", {0, 0, 0});
    Probe& held = Object("Held", {3, 0, 0}, false, true);
    Down(Pixel(0, 0));
    t.Step(3);
    EXPECT_TRUE(plain.calls.empty());
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_EQ(plain.calls, std::vector<std::string>{"click"});

    // Three held frames and the release make four calls but only two events: the frames in between
    // call the object without recording another click.
    Down(Pixel(3, 0));
    t.Step(3);
    Up(Pixel(3, 0));
    t.Step();
    EXPECT_EQ(held.calls.size(), 4u);  // three frames held plus the release over it
    const auto clicks = t.Events("world_click");
    ASSERT_EQ(clicks.size(), 3u);  // the plain tap, the start of the hold, the release
    EXPECT_EQ(clicks[0]["object"], "Plain");
    EXPECT_EQ(clicks[1]["object"], "Held");
}

TEST_F(PlayerInputFixture, DragGetsInitThenDragEachFrameThenReleaseAndNoClick) {
    Probe& toy = Object("Toy", {0, 0, 2}, true);
    Down(Pixel(0, 0));
    t.Step();
    Move(Pixel(1.5f, 0.5f));
    t.Step();
    t.Step();
    Up(Pixel(1.5f, 0.5f));
    t.Step();
    // Three drag calls yield a single world_drag event, and the release ends the drag without
    // counting as a click.
    EXPECT_EQ(toy.calls, (std::vector<std::string>{"init", "drag", "drag", "drag", "release"}));
    // The camera is at z = -10 and the toy's centre at z = 2; the unit box's near face is at 1.5,
    // giving 11.5.
    EXPECT_FLOAT_EQ(toy.hitDistance, 11.5f);
    EXPECT_EQ(downDragged.back(), &toy);
    EXPECT_FALSE(input->draggedObject);
    EXPECT_EQ(t.Events("world_drag").size(), 1u);
    EXPECT_TRUE(t.Events("world_click").empty());
    // The toy follows the finger in x and y while keeping its own depth.
    const glm::vec3 p = toy.HostTransform().Position();
    EXPECT_NEAR(p.x, 1.5f, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
}

TEST_F(PlayerInputFixture, ObjectDestroyedMidDragIsDroppedAndTheRestOfTheTouchIsSpent) {
    Probe& food = Object("Food", {0, 0, -1}, true);
    // Stands behind the food on the same ray, so once the food is gone it is the object under the
    // finger.
    Probe& mouth = Object("Mouth", {0, 0, 1});
    Down(Pixel(0, 0));
    t.Step();
    t.runtime.Destroy(food.Host());  // eaten
    t.Step(3);
    EXPECT_FALSE(input->draggedObject);
    // One signal before the destruction and three after: listeners still hear the touch although
    // nothing is dragged any more.
    EXPECT_EQ(downs, 4);
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_TRUE(mouth.calls.empty());
    EXPECT_EQ(ups, 1);
    // The next touch works as usual.
    Down(Pixel(0, 0));
    t.Step();
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_EQ(mouth.calls, std::vector<std::string>{"click"});
}

TEST_F(PlayerInputFixture, HitOnAChildFindsTheWorldObjectOfItsParent) {
    engine::GameObject& arm = t.Create("Arm");
    Probe& probe = arm.AddComponent<Probe>();
    engine::GameObject& hand = arm.CreateChild("Hand");
    hand.AddComponent<engine::BoxCollider>();
    // Press and release are both queued before one step, so a tap that fits within a single frame
    // must still click.
    Down(Pixel(0, 0));
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"click"});
}

TEST_F(PlayerInputFixture, WithoutACameraTouchesDoNothing) {
    Probe& plain = Object("Plain", {0, 0, 0});
    t.runtime.Destroy(*t.Scene().Find("Camera"));
    t.Step();
    Down(Pixel(0, 0));
    t.Step();
    Up(Pixel(0, 0));
    t.Step();
    EXPECT_TRUE(plain.calls.empty());
    EXPECT_EQ(downs + ups, 0);
}

TEST_F(PlayerInputFixture, BackKeyReleaseRunsTheScenesBackPress) {
    t.Step();  // no handler: nothing happens
    // A full press and release with no handler in the scene must pass harmlessly.
    t.platform.Push({.kind = Kind::KeyDown, .key = engine::Key::Back});
    t.platform.Push({.kind = Kind::KeyUp, .key = engine::Key::Back});
    t.Step();
    auto& back = t.Create("Back").AddComponent<CountingBackPress>();
    t.platform.Push({.kind = Kind::KeyDown, .key = engine::Key::Back});
    t.Step();
    // The press alone does nothing; the handler runs on the key's release.
    EXPECT_EQ(back.executed, 0);
    t.platform.Push({.kind = Kind::KeyUp, .key = engine::Key::Back});
    t.Step();
    EXPECT_EQ(back.executed, 1);
}

TEST(InputHelper, ScreenPointsMapToMinusOneToOne) {
    test::TestRuntime t;
    // Each axis is scaled by the screen size: 640 / 1280 * 2 - 1 = 0, so the screen centre maps to
    // the origin.
    EXPECT_EQ(InputHelper::GetCoordinatesInThroughScreenPoint({640, 360, 0}), glm::vec2(0, 0));
    EXPECT_EQ(InputHelper::GetCoordinatesInThroughScreenPoint({0, 0, 0}), glm::vec2(-1, -1));
    EXPECT_EQ(InputHelper::GetCoordinatesInThroughScreenPoint({1280, 720, 0}), glm::vec2(1, 1));
}

TEST(InputHelper, SelectionRectIsTheProjectedBoxWithItsTopEdgeAsY) {
    test::TestRuntime t;
    engine::GameObject& cam = t.Create("Camera");
    cam.transform.Position({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    // Centre, then half extents: x spans 0.5 to 1.5 and y spans -0.5 to 1.5. In pixels the left
    // edge is 640 + 50 = 690, the top 360 + 150 = 510, and the size 100 by 200.
    const engine::Box box{{1, 0.5f, 3}, {0.5f, 1, 2}};
    const SelectionRect r = InputHelper::CalculateSelectionRect(box);
    EXPECT_FLOAT_EQ(r.x, 690);
    EXPECT_FLOAT_EQ(r.y, 510);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 200);
    EXPECT_TRUE(InputHelper::BoundsContainPos(box, {1.5f, -0.5f, 100}));  // edges in, z ignored
    EXPECT_FALSE(InputHelper::BoundsContainPos(box, {1.51f, 0, 3}));
}

}  // namespace
