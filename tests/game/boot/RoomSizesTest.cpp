/*
 * Renders the Start scene without a window at four sizes, with a new platform and runtime for
 * each, and checks that the scene is active and the picture read back has the requested size.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/render/RenderSystem.h"
#include "game/boot/GameSetup.h"

// The room draws at tall, wide and tiny render sizes (run under the sanitizers in `make test`).
TEST(RoomSizes, TheRoomDrawsAtTallWideAndTinySizes) {
    // Halving 1 in whole numbers gives 0, so the last size reaches any size calculation that
    // rounds down.
    const glm::ivec2 sizes[] = {{1440, 2560}, {2560, 1440}, {8, 8}, {1, 1}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // The size belongs to the platform, so the runtime is put together by hand on top of it:
        // engine systems first, then the game.
        engine::HeadlessPlatform platform(size);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        options.render = true;
        engine::Runtime runtime(options, &platform);
        engine::InstallEngineSystems(runtime, {.headless = true});
        game::InstallGame(runtime, {.startScene = "Start"});
        for (int frame = 0; frame < 30; ++frame) runtime.Frame(platform.NextFrameDelta());
        EXPECT_EQ(runtime.GetScenes().ActiveSceneName(), "Start");
        const auto screen = runtime.FindSystem<engine::RenderSystem>()->ReadScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(glm::ivec2(screen->width, screen->height), size);
    }
}
