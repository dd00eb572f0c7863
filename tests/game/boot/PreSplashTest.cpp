#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/GameObject.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/ui/flow/MySceneManager.h"

// A fast load still leaves the title up for its full second, and the boot bar is gone in the
// room's very first frame.
TEST(PreSplash, TitleStaysASecondAndNoBarOverTheRoom) {
    test::TestRuntime t;
    game::InstallGame(t.runtime, {});
    double splashAt = -1.0, roomAt = -1.0;
    bool barOverRoom = false;
    for (int frame = 0; frame < 180 && roomAt < 0.0; ++frame) {
        t.Step();
        for (const auto& line : t.Events("scene_loaded")) {
            if (line["name"] == SplashScene::NAME && splashAt < 0.0) splashAt = line["t"].get<double>();
            if (line["name"] == "Start" && roomAt < 0.0) roomAt = line["t"].get<double>();
        }
        const engine::GameObject* bar = t.runtime.GetScenes().Find("BootBar");
        if (roomAt >= 0.0 && bar && bar->ActiveInHierarchy()) barOverRoom = true;
    }
    ASSERT_GE(splashAt, 0.0);
    ASSERT_GE(roomAt, 0.0);
    EXPECT_GE(roomAt - splashAt, SplashScene::MIN_SECONDS - 1e-6);
    EXPECT_LT(roomAt - splashAt, SplashScene::MIN_SECONDS + 0.1) << "no longer than needed";
    EXPECT_FALSE(barOverRoom);
}
