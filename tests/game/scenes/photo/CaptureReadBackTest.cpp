/*
 * Presses save on a small hand-built scene under the headless platform and checks that a failed
 * screen read-back still puts the scene back in order. The capture component gets a controls group
 * and a watermark, and the outcome is read from the group's alpha, the watermark's active flag,
 * the trace and the pictures folder.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/photo/CaptureImage.h"
#include "game/scenes/photo/PhotoCornerFixture.h"

namespace {

// A runtime that cannot draw: the screen cannot be read back. The controls still come back and
// the watermark goes, and nothing is written.
TEST(CaptureImage, AScreenThatCannotBeReadStillBringsTheControlsBack) {
    // Declared before the runtime, so the folder variable is set first and is cleared only after
    // the runtime is destroyed.
    const test::TemporaryPictures pictures;
    engine::HeadlessPlatform platform;
    engine::RuntimeOptions options;
    options.assetDir = BIMBLY_SOURCE_ASSETS;
    engine::Runtime runtime(options, &platform);
    engine::Scene& scene = runtime.GetScenes().ActiveScene();
    engine::GameObject& controls = scene.CreateObject("Controls");
    engine::CanvasGroup& group = controls.AddComponent<engine::CanvasGroup>();
    engine::GameObject& watermark = scene.CreateObject("Watermark");
    watermark.SetActive(false);
    CaptureImage& capture = scene.CreateObject("Capture").AddComponent<CaptureImage>([&](CaptureImage& c) {
        c.ui = &group;
        c.watermark = &watermark;
    });
    std::vector<std::string> why;
    runtime.GetTrace().Listen([&](const nlohmann::json& line) {
        if (line["event"] == "photo_not_saved") why.push_back(line["why"]);
    });
    runtime.Frame(1.0 / 60);
    capture.OnSaveScreenshotPress();
    for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_FALSE(watermark.ActiveSelf());
    // Comparing the whole list also proves that the failure is reported exactly once.
    EXPECT_EQ(why, std::vector<std::string>{"the screen could not be read"});
    EXPECT_TRUE(pictures.Photos().empty());
}

}  // namespace
