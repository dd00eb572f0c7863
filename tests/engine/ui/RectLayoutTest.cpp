/*
 * Checks how a RectTransform becomes a rectangle in screen pixels, through its anchors and
 * offsets, its parents' scale and turn, and the scale factor of its canvas. It also checks how
 * canvases are scaled and ordered. Screen y grows upwards from the bottom-left corner. The tests
 * read ScreenRect and ScaleFactor right after changing a field, with no frame stepped between, so
 * both must answer from the current values.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/UiSystem.h"

namespace {

struct LayoutCase {
    const char* name;
    // The size is the anchors' span of the parent plus sizeDelta, so a negative sizeDelta insets a
    // stretched element. The position moves the pivot away from the point at the pivot's own share
    // of that span.
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 expectMin, expectMax;  // screen pixels at 1280x720
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleFromAnchorsPivotAndOffsets) {
    test::UiTestScene ui;
    const LayoutCase& c = GetParam();
    auto& r = ui.canvasObject->CreateChild("E").AddComponent<engine::RectTransform>([&](engine::RectTransform& t) {
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.position;
        t.sizeDelta = c.sizeDelta;
    });
    const engine::Rect s = r.ScreenRect();
    EXPECT_NEAR(s.min.x, c.expectMin.x, 1e-3f);
    EXPECT_NEAR(s.min.y, c.expectMin.y, 1e-3f);
    EXPECT_NEAR(s.max.x, c.expectMax.x, 1e-3f);
    EXPECT_NEAR(s.max.y, c.expectMax.y, 1e-3f);
}

// RightColumnPivotLeft: anchors 0.75 to 1 span x from 960 to 1280, 320 wide. The pivot is on the
// left edge, so position 5 gives 965 to 1285. BottomBarStretchedAcross: 1280 - 40 is 1240 wide,
// centred on 640, so 20 to 1260.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"CentredWithOffset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {600, 355}, {700, 405}},
        LayoutCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1070, 610}, {1270, 710}},
        LayoutCase{"BottomLeftPivotCentre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50}, {75, 75}, {125, 125}},
        LayoutCase{"BottomBarStretchedAcross", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 80}, {20, 0}, {1260, 80}},
        LayoutCase{"FullStretchWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50}, {1230, 670}},
        LayoutCase{"RightColumnPivotLeft", {0.75f, 0}, {1, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {965, 0}, {1285, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectLayoutNesting, ChildrenFollowTheirParentsRectangleScaleAndTurn) {
    test::UiTestScene ui;
    // Its top-right corner lies 10 inside the screen's, at (1270, 710), so the panel covers (1070,
    // 610) to (1270, 710).
    engine::RectTransform& panel = ui.Element(*ui.canvasObject, "Panel", {1, 1}, {200, 100}, {-10, -10});
    auto& inner = panel.Host().CreateChild("Inner").AddComponent<engine::RectTransform>(
        [](engine::RectTransform& t) { t.StretchWithMargins(10, 20, 30, 40); });
    // The margins run left, bottom, right, top: 1070 + 10, 610 + 20, 1270 - 30 and 710 - 40.
    engine::Rect s = inner.ScreenRect();
    EXPECT_NEAR(s.min.x, 1080, 1e-3f);
    EXPECT_NEAR(s.min.y, 630, 1e-3f);
    EXPECT_NEAR(s.max.x, 1240, 1e-3f);
    EXPECT_NEAR(s.max.y, 670, 1e-3f);

    // Scale and turn apply around the parent's pivot (its top-right corner here).
    panel.HostTransform().LocalScale({0.5f, 0.5f, 1.0f});
    s = inner.ScreenRect();
    // At half scale the right margin of 30 and the top margin of 40 shrink to 15 and 20, measured
    // from the corner that stays in place.
    EXPECT_NEAR(s.max.x, 1270 - 15, 1e-3f);
    EXPECT_NEAR(s.max.y, 710 - 20, 1e-3f);
    panel.HostTransform().LocalScale({1, 1, 1});
    panel.HostTransform().LocalEulerAngles({0, 0, 90});
    // Width and height change places, and the panel swings out to the right of its pivot: x from
    // 1270 to 1370, y from 510 to 710.
    const engine::Rect turned = panel.ScreenRect();
    EXPECT_NEAR(turned.Size().x, 100, 1e-2f);
    EXPECT_NEAR(turned.Size().y, 200, 1e-2f);
    EXPECT_NEAR(turned.min.x, 1270, 1e-2f);  // 90 degrees anticlockwise about the top-right corner
    EXPECT_NEAR(turned.max.y, 710, 1e-2f);

    // A move tween on the Transform moves the element like its anchored position would.
    panel.HostTransform().LocalEulerAngles({0, 0, 0});
    panel.HostTransform().LocalPosition({-100, 0, 0});
    // 1280 - 10 - 100: the local position is added to the anchored position and does not replace
    // it.
    EXPECT_NEAR(panel.ScreenRect().max.x, 1170, 1e-3f);
}

struct ScaleCase {
    glm::ivec2 screen;
    // 0 follows the width alone and 1 the height alone. At 1280x1024 the two ratios are 1 and
    // 1.42; 0.5 gives the square root of their product, about 1.19.
    float match;
    float expectScale;
};

TEST(CanvasScaling, ScalesTheReferenceResolutionToTheScreen) {
    for (const ScaleCase& c : {ScaleCase{{1280, 720}, 0.5f, 1.0f}, ScaleCase{{1920, 1080}, 0.5f, 1.5f},
                               ScaleCase{{1920, 1080}, 1.0f, 1.5f}, ScaleCase{{1280, 1024}, 1.0f, 1024.0f / 720.0f},
                               ScaleCase{{1280, 1024}, 0.0f, 1.0f}, ScaleCase{{1280, 1024}, 0.5f, std::sqrt(1024.0f / 720.0f)}}) {
        test::UiTestScene ui(c.screen);
        ui.canvas->matchWidthOrHeight = c.match;
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.expectScale, 1e-4f);
        // Size is in canvas units, so multiplying it by the factor must give back the screen's
        // pixels.
        EXPECT_NEAR(ui.canvas->Size().x * ui.canvas->ScaleFactor(), static_cast<float>(c.screen.x), 1e-2f);
        // A 100-unit button in the top-right corner keeps its place and grows with the screen.
        engine::RectTransform& b = ui.Element(*ui.canvasObject, "B", {1, 1}, {100, 100}, {-20, -20});
        const engine::Rect s = b.ScreenRect();
        EXPECT_NEAR(s.max.x, c.screen.x - 20 * c.expectScale, 1e-2f);
        EXPECT_NEAR(s.max.y, c.screen.y - 20 * c.expectScale, 1e-2f);
        EXPECT_NEAR(s.Size().x, 100 * c.expectScale, 1e-2f);
    }
}

// Expand scales by the narrow side, so the whole reference resolution is on every screen shape.
TEST(CanvasScaling, ExpandKeepsAllOfTheReferenceResolutionOnScreen) {
    // The factor is the smaller of width / 1280 and height / 720. 1024x768 has 0.8 and 1.07, so
    // 0.8 is taken and the canvas becomes 1280 x 960 units: the spare room goes to the height.
    const struct {
        glm::ivec2 screen;
        float scale;
    } rows[] = {{{1280, 720}, 1.0f}, {{1024, 768}, 0.8f}, {{720, 1280}, 0.5625f}, {{2560, 1080}, 1.5f}, {{1920, 1080}, 1.5f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.screen.x << "x" << row.screen.y);
        test::UiTestScene ui(row.screen);
        ui.canvas->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
        EXPECT_NEAR(ui.canvas->ScaleFactor(), row.scale, 1e-4f);
        EXPECT_GE(ui.canvas->Size().x, 1280.0f - 1e-2f);
        EXPECT_GE(ui.canvas->Size().y, 720.0f - 1e-2f);
    }
}

TEST(CanvasScaling, ConstantPixelSizeUsesItsOwnFactorAndSortingOrderSetsTheDrawOrder) {
    test::UiTestScene ui({1920, 1080});
    ui.canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    ui.canvas->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 2.0f);
    // 1920 / 2: in this mode the reference resolution plays no part.
    EXPECT_FLOAT_EQ(ui.canvas->Size().x, 960.0f);

    engine::GameObject& second = ui.runtime.GetScenes().ActiveScene().CreateObject("Back");
    // Made after the scene's own canvas but listed before it, which shows that sortingOrder
    // decides and not the order of creation.
    second.AddComponent<engine::Canvas>([](engine::Canvas& c) { c.sortingOrder = -1; });
    engine::GameObject& nested = ui.canvasObject->CreateChild("Nested");
    nested.AddComponent<engine::Canvas>();
    const auto canvases = ui.runtime.FindSystem<engine::UiSystem>()->Canvases();
    ASSERT_EQ(canvases.size(), 2u);  // the nested canvas draws as part of its parent
    EXPECT_EQ(&canvases[0]->Host(), &second);
    EXPECT_EQ(canvases[1], ui.canvas);
}

}  // namespace
