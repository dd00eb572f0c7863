/*
 * Plays pointer presses, moves and releases against buttons, sliders and scroll views, and checks
 * what they report. Each scene type builds its widget in the constructor and counts callbacks in
 * its own fields, so a test compares those with the state of the widget. Positions are screen
 * points with y growing upwards, worked out from a 1280x720 screen. Pointer input takes effect
 * through stepped frames, while values set in code and hit tests are checked at once.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace {

// A panel in the middle of the screen holding one 200x100 button at its centre (640, 360).
struct ButtonScene : test::UiTestScene {
    ButtonScene() {
        // The panel has no image, so the button is the one thing here that can catch a touch.
        panel = &Element(*canvasObject, "Panel", {0.5f, 0.5f}, {600, 400}, {0, 0}, false).Host();
        engine::GameObject& b = Element(*panel, "Button", {0.5f, 0.5f}, {200, 100}).Host();
        button = &b.AddComponent<engine::Button>();
        // The handler holds `this`, so the scene has to stay where it was built and must not be
        // copied or moved.
        button->onClick.Subscribe([this] { ++clicks; });
    }
    engine::UiSystem& Ui() { return *runtime.FindSystem<engine::UiSystem>(); }

    engine::GameObject* panel = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

// The button covers x 540..740 and y 310..410; the points used here are chosen to lie clearly
// inside or outside it.
TEST(ButtonInput, ClicksOnlyWhenPressedAndReleasedOnIt) {
    ButtonScene ui;
    ui.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 1);

    ui.Drag({640, 360}, {640, 600}, 3);  // slid off before lifting
    EXPECT_EQ(ui.clicks, 1);

    ui.Drag({100, 100}, {640, 360}, 3);  // pressed elsewhere, lifted on it
    EXPECT_EQ(ui.clicks, 1);

    ui.Down({640, 360});  // off and back on again still counts
    ui.Move({640, 600});
    // The pressed state follows the pointer while it is held: lost on leaving, regained on return.
    // The click itself is decided at the release.
    EXPECT_FALSE(ui.button->IsPressed());
    ui.Move({650, 365});
    EXPECT_TRUE(ui.button->IsPressed());
    ui.Up({650, 365});
    EXPECT_EQ(ui.clicks, 2);
    EXPECT_FALSE(ui.button->IsPressed());
}

// Both looks are checked right after the release frame, so the button must return to full size and
// plain white tint without easing.
TEST(ButtonInput, ShowsThePressedLookOnlyWhileHeld) {
    ButtonScene ui;
    ui.Down({640, 360});
    EXPECT_FLOAT_EQ(ui.button->VisualScale(), 0.92f);
    EXPECT_LT(ui.button->VisualTint().r, 1.0f);
    ui.Up({640, 360});
    EXPECT_FLOAT_EQ(ui.button->VisualScale(), 1.0f);
    EXPECT_EQ(ui.button->VisualTint(), glm::vec4(1.0f));
}

TEST(ButtonInput, IgnoresTapsWhenNotInteractableOrItsGroupIsOff) {
    ButtonScene ui;
    ui.button->Interactable(false);
    ui.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_LT(ui.button->VisualTint().a, 1.0f);  // greyed out

    // Switched on again first, so the group on the parent panel is the one thing left to stop the
    // next tap.
    ui.button->Interactable(true);
    auto& group = ui.panel->AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.interactable = false; });
    ui.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 0);
    group.interactable = true;
    ui.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 1);

    // An inactive object gets no click either: the count stays at the one from the tap before.
    ui.button->Host().SetActive(false);
    ui.Tap({640, 360});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiHitTest, FindsRaycastTargetsThroughBlockingGroupsOnly) {
    ButtonScene ui;
    // No frame is stepped in this test, so the hit test has to work from the current layout and
    // flags and not from something stored by the last frame.
    engine::UiSystem& hit = ui.Ui();
    EXPECT_TRUE(hit.IsPointerOverUi({640, 360}));
    // The left edge is at x 540. A point 8 pixels outside still hits and one 20 pixels outside
    // does not, so the margin ends somewhere between.
    EXPECT_TRUE(hit.IsPointerOverUi({640 - 100 - 8, 360}));  // within the finger margin
    EXPECT_FALSE(hit.IsPointerOverUi({640 - 100 - 20, 360}));
    EXPECT_FALSE(hit.IsPointerOverUi({50, 50}));  // an empty canvas does not catch touches

    auto& group = ui.panel->AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
    EXPECT_FALSE(hit.IsPointerOverUi({640, 360}));
    group.blocksRaycasts = true;
    group.interactable = false;  // greyed-out widgets still keep touches off the world
    EXPECT_TRUE(hit.IsPointerOverUi({640, 360}));

    ui.button->Host().GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_FALSE(hit.IsPointerOverUi({640, 360}));
    // Put back before the canvas is switched off, so that the last check has a single cause.
    ui.button->Host().GetComponent<engine::Image>()->raycastTarget = true;
    ui.canvas->Enabled(false);
    EXPECT_FALSE(hit.IsPointerOverUi({640, 360}));
}

TEST(UiHitTest, TellsWhetherTheHeldPressBeganOnTheInterface) {
    ButtonScene ui;
    ui.Down({640, 360});
    EXPECT_TRUE(ui.Ui().PressStartedOverUi());
    // The answer belongs to the place of the press, so sliding off the button leaves it unchanged.
    // The next press, on empty screen, decides anew.
    ui.Move({50, 50});
    EXPECT_TRUE(ui.Ui().PressStartedOverUi());
    ui.Up({50, 50});
    ui.Down({50, 50});
    EXPECT_FALSE(ui.Ui().PressStartedOverUi());
    ui.Up({50, 50});
}

// Covers both ways to change a slider, by code and by pointer; both must round, clamp and stay
// silent when the result is the same.
TEST(SliderInput, KeepsWholeNumbersAndReportsEachChangeOnce) {
    test::UiTestScene ui;
    engine::GameObject& s = ui.Element(*ui.canvasObject, "Slider", {0.5f, 0.5f}, {500, 60}).Host();
    engine::RectTransform& fill = s.CreateChild("Fill").AddComponent<engine::RectTransform>();
    fill.Host().AddComponent<engine::Image>();
    auto& slider = s.AddComponent<engine::Slider>([&](engine::Slider& sl) {
        sl.maxValue = 10;
        sl.wholeNumbers = true;
        sl.fillRect = &fill;
    });
    std::vector<float> seen;
    // Subscribed after the setup, so nothing set while the slider was built ends up in the list.
    slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    slider.Value(3.6f);
    slider.Value(4.2f);  // still 4
    slider.Value(-3.0f);
    // 3.6 rounds to 4 and is reported, 4.2 gives 4 again and is not, and -3 is held to the lower
    // end, 0.
    EXPECT_EQ(seen, (std::vector<float>{4.0f, 0.0f}));
    slider.SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    EXPECT_EQ(seen.size(), 2u);
    // The silent setter skips the callback but still moves the fill: 7 of 10 puts its right anchor
    // at 0.7.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.7f);

    // Track from x=390 to 890: press at 30 %, drag to 90 %, then past the end.
    seen.clear();
    // Starts from the 7 set silently above. 150 / 500 gives 3, 450 / 500 gives 9, and x 1000 lies
    // past the end and is held to 10. The release at the same point adds no report.
    ui.Down({390 + 150, 360});
    ui.Move({390 + 450, 380});
    ui.Move({1000, 380});
    ui.Up({1000, 380});
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 9.0f, 10.0f}));
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.0f);
}

// A 400x300 viewport in the middle of the screen with a 400x1200 list anchored at its top.
struct ScrollScene : test::UiTestScene {
    // The content is 900 units taller than the viewport, so its anchored y runs from 0 at the top
    // of the list to 900 at the bottom. The tests below use that range.
    ScrollScene() {
        engine::RectTransform& view = Element(*canvasObject, "Scroll", {0.5f, 0.5f}, {400, 300});
        engine::GameObject& c = view.Host().CreateChild("Content");
        content = &c.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.Place({0.5f, 1.0f}, {400, 1200}); });
        scroll = &view.Host().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
            s.content = content;
            s.horizontal = false;
        });
        scroll->onBeginDrag.Subscribe([this](const engine::PointerEventData&) { ++begins; });
        scroll->onEndDrag.Subscribe([this](const engine::PointerEventData&) { ++ends; });
        scroll->onValueChanged.Subscribe([this](glm::vec2 v) { changes.push_back(v.y); });
        Step();
    }
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    int begins = 0, ends = 0;
    std::vector<float> changes;
};

TEST(ScrollView, DragsThenGlidesAndSlowsToAStop) {
    ScrollScene ui;
    EXPECT_NEAR(ui.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // showing the top

    ui.Down({640, 300});
    for (int i = 1; i <= 6; ++i) ui.Move({640, 300 + 20 * i});  // finger up 120 px: the list follows it
    EXPECT_EQ(ui.begins, 1);
    // The full 120 pixels, with nothing lost to recognising the drag.
    EXPECT_NEAR(ui.content->anchoredPosition.y, 120.0f, 1e-3f);
    ui.Up({640, 420});
    EXPECT_EQ(ui.ends, 1);
    const float released = ui.scroll->Velocity().y;
    EXPECT_GT(released, 300.0f);  // 20 px a frame at 60 fps is 1200 units/s; smoothed

    const float atRelease = ui.content->anchoredPosition.y;
    // Half a second at 60 frames a second, long enough to see the glide go on and slow down.
    ui.Step(30);
    const float halfSecond = ui.content->anchoredPosition.y;
    EXPECT_GT(halfSecond, atRelease + 20.0f);  // glides on
    EXPECT_LT(ui.scroll->Velocity().y, released);
    ui.Step(600);
    // Exactly zero and not merely small, so the glide has to be cut off at some point. Ten seconds
    // are given for it.
    EXPECT_EQ(ui.scroll->Velocity().y, 0.0f);
    EXPECT_LE(ui.content->anchoredPosition.y, 900.0f + 1e-3f);
    EXPECT_FALSE(ui.changes.empty());
    const float n = ui.scroll->VerticalNormalizedPosition();
    // The normalised position runs against the content's y: 0 gives 1, 450 gives 0.5 and 900 gives
    // 0. The last reported change has to agree with where the list came to rest.
    EXPECT_NEAR(n, 1.0f - ui.content->anchoredPosition.y / 900.0f, 1e-4f);
    EXPECT_NEAR(ui.changes.back(), n, 1e-4f);
}

TEST(ScrollView, SpringsBackInsideAndSetsNormalisedPositions) {
    ScrollScene ui;
    // Without inertia no glide follows the release, so the return to the top is the work of the
    // spring alone.
    ui.scroll->inertia = false;
    ui.Drag({640, 400}, {640, 200}, 4);  // pulled down past the top
    EXPECT_LT(ui.content->anchoredPosition.y, 0.0f);
    EXPECT_GT(ui.content->anchoredPosition.y, -200.0f);  // rubber band: less than the finger moved
    ui.Step(60);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 0.0f, 0.5f);

    ui.scroll->VerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 900.0f, 1e-3f);  // bottom of the list in view
    ui.scroll->VerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 450.0f, 1e-3f);
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 0.5f, 1e-4f);
}

TEST(ScrollView, ADragOverAButtonScrollsInsteadOfClicking) {
    ScrollScene ui;
    ui.scroll->inertia = false;
    engine::GameObject& item = ui.Element(ui.content->Host(), "Item", {0.5f, 1.0f}, {300, 100}, {0, -100}).Host();
    int clicks = 0;
    item.AddComponent<engine::Button>().onClick.Subscribe([&] { ++clicks; });
    // The item sits at y 310..410 on screen.
    ui.Drag({640, 400}, {640, 440}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.begins, 1);
    // Aims at the middle of the item, 150 below the top of the content: it starts 100 down and is
    // 100 high. The position is read from the screen because the drag has moved the list.
    ui.Tap({640, ui.content->ScreenRect().max.y - 150});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
