/*
 * Runs a small activity scene inside the installed game and looks at what the shared layer puts
 * around it: the loading panel with its bar, the status button and the helper hand. The fixture
 * registers the scene, installs the game and waits for the room; each test then loads the activity
 * through MySceneManager and checks the objects after half a second.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestRuntime.h"
#include "game/FirstRunGift.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SplashScene.h"
#include "game/character/BasePlayer.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/controls/StatusButton.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace {
/// The smallest activity: a value named like its scene, a controller that reports to it.
struct TestActivityPlayer : BasePlayer<TestActivityPlayer> {};

void BuildTestActivity(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.8f, 0.93f, 1.0f, 1.0f});
    SceneBackdrop::Picture(scene, "art/rooms/bedroom.svg");
    // This name must match the registered scene name: the player finds its progress by it, and so
    // does the test that sets the value.
    scene.CreateObject("TestActivity").AddComponent<ActivityProgress>();
    engine::GameObject& toy = scene.CreateObject("Toy");
    toy.transform.LocalPosition({2.5f, -1.5f, 0.0f});
    toy.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) { r.sprite = "art/ui/star.svg"; r.size = {1.2f, 1.2f}; });
    scene.CreateObject("Player").AddComponent<TestActivityPlayer>();
}

// Does nothing unless BIMBLY_SHOTS_DIR is set, so the tests run the same with or without a picture
// folder.
void Shot(test::TestRuntime& t, const char* name) {
    if (const char* dir = std::getenv("BIMBLY_SHOTS_DIR")) t.platform.SaveScreenshot(std::filesystem::path(dir) / name);
}

class SharedLayerLook : public ::testing::Test {
protected:
    // Static, because it is called to initialise the member t while the fixture is still being
    // constructed.
    static engine::RuntimeOptions Rendered() {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.render = true;
        return o;
    }
    void SetUp() override {
        // Registered before the game is installed and before any frame runs, so the name is known
        // by the time a test asks for the scene.
        t.runtime.GetScenes().Register("TestActivity", {BuildTestActivity, {"art/rooms/bedroom.svg"}});
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(SplashScene::MIN_SECONDS + 0.5);  // the title's second, then the room
    }
    test::TestRuntime t{{.headless = true}, Rendered()};
};
}  // namespace

TEST_F(SharedLayerLook, LoadingPanelShowsItsBarWhileAnActivityLoads) {
    MySceneManager* scenes = MySceneManager::Instance();
    ASSERT_NE(scenes, nullptr);
    scenes->LoadScene("TestActivity", ActivityType::MORNING, true);
    t.StepSeconds(0.5);
    EXPECT_TRUE(scenes->IsOpen());
    ASSERT_TRUE(scenes->slider);
    // A value strictly between 0 and 1 shows that the load was caught halfway: 0 would be a bar
    // that never moved, 1 a load that is done.
    EXPECT_GT(scenes->slider->Value(), 0.0f);
    EXPECT_LT(scenes->slider->Value(), 1.0f);
    Shot(t, "loading_panel.png");
}

TEST_F(SharedLayerLook, AnActivityShowsItsHeartAndTheHelperHand) {
    // With false as the last argument the activity is in place after half a second; the test above
    // passes true and still finds the loading panel open at that time.
    MySceneManager::Instance()->LoadScene("TestActivity", ActivityType::MORNING, false);
    t.StepSeconds(0.5);
    StatusButton* status = StatusButton::Instance();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->button->ActiveInHierarchy());
    t.runtime.GetScenes().Find("TestActivity")->GetComponent<ActivityProgress>()->SetVal(0.6f);
    engine::GameObject* toy = t.runtime.GetScenes().Find("Toy");
    HelperManager::Instance()->ShowHelper(toy->transform);
    t.StepSeconds(0.5);
    EXPECT_TRUE(HelperManager::Instance()->HelperTransform()->Host().ActiveInHierarchy());
    Shot(t, "activity_status_and_hand.png");
}
