/*
 * Runs one layout step of PlayAreaFit in three window shapes and checks where a 560 by 560 area
 * ends up. Each shape gets its own headless runtime and canvas, so no layout carries over to the
 * next.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/common/PlayAreaFit.h"
#include "game/ui/UiBuild.h"

namespace {

// On every window shape the play area stays whole on screen, under the top bar, and takes the
// room an upright or 4:3 window gives it.
TEST(PlayAreaFit, TheAreaFillsTheRoomBelowTheTopBarOnEveryShape) {
    struct Shape {
        glm::ivec2 screen;
        // Lower bound for the area's local scale: 2.2 in the upright window means 560 canvas units
        // must grow to at least 1232.
        float atLeast;
    };
    for (const Shape shape : {Shape{{1280, 720}, 1.0f}, Shape{{1024, 768}, 1.35f}, Shape{{720, 1280}, 2.2f}}) {
        SCOPED_TRACE(testing::Message() << shape.screen.x << "x" << shape.screen.y);
        test::TestRuntime t({.headless = true}, test::TestRuntime::DefaultOptions(), shape.screen);
        engine::GameObject& canvas = UiBuild::Canvas(t.Scene(), "Canvas", 0);
        engine::RectTransform& area = UiBuild::Element(canvas, "Area", {0.5f, 0.5f}, {560.0f, 560.0f}, {0.0f, -70.0f});
        PlayAreaFit& fit = canvas.AddComponent<PlayAreaFit>([&](PlayAreaFit& f) {
            f.area = &area;
            f.margin = 10.0f;
        });
        t.Step();
        // The margin and top strip are in canvas units but ScreenRect is in pixels, hence the
        // factor; half a pixel is left for rounding.
        const float pixels = canvas.GetComponent<engine::Canvas>()->ScaleFactor();
        const engine::Rect onScreen = area.ScreenRect();
        EXPECT_GE(onScreen.min.x, fit.margin * pixels - 0.5f);
        EXPECT_LE(onScreen.max.x, shape.screen.x - fit.margin * pixels + 0.5f);
        EXPECT_GE(onScreen.min.y, fit.margin * pixels - 0.5f);
        EXPECT_LE(onScreen.max.y, shape.screen.y - fit.topStrip * pixels + 0.5f) << "under the top bar";
        EXPECT_GE(area.HostTransform().LocalScale().x, shape.atLeast);
    }
}

}  // namespace
