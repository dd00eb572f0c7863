#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/ui/layout/StageFit.h"

// The scene's camera shows the whole 12.8 x 7.2 stage on every window shape, and no more than
// it must: a wide window is filled in height, a narrower one in width.
TEST(StageFit, TheCameraShowsTheWholeStageAtEveryWindowShape) {
    const struct {
        glm::ivec2 screen;
        glm::vec2 seen;  // world units across and up
    } rows[] = {{{1280, 720}, {12.8f, 7.2f}},    {{1920, 1080}, {12.8f, 7.2f}},  {{1024, 768}, {12.8f, 9.6f}},
                {{720, 1280}, {12.8f, 22.7556f}}, {{2560, 1080}, {17.0667f, 7.2f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.screen.x << "x" << row.screen.y);
        test::TestRuntime t{{.headless = true}, test::TestRuntime::DefaultOptions(), row.screen};
        const engine::Camera& camera = SceneBackdrop::MainCamera(t.Scene(), glm::vec4(1.0f));
        const glm::vec3 low = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        const glm::vec3 high = camera.ScreenToWorldPoint({glm::vec2(row.screen), 0.0f});
        EXPECT_NEAR(high.x - low.x, row.seen.x, 1e-3f);
        EXPECT_NEAR(high.y - low.y, row.seen.y, 1e-3f);
    }
}
