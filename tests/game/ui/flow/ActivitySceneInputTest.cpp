/*
 * Checks what one back press does inside an activity scene: close a panel, show the loader panel,
 * ask for a rating or load the home scene. The fixture sets up a panel stack, a scene manager with
 * an empty home scene, a fake loader and a rating spy. Tests call Execute directly, so neither key
 * events nor frames are involved, and then read the panels' flags and the number of home loads
 * requested.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "game/foundation/IGenericPanelControl.h"
#include "game/foundation/providers/IEatingScenePlayer.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/flow/RateUsSpy.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

namespace {

/// A panel that opens onto and closes off the panel stack.
class FakePanel : public engine::Object, public IGenericPanelControl {
public:
    // OpenPanel and ClosePanel keep this flag and the panel stack in step. A test may also set it
    // directly to get a panel that is open but not on the stack.
    bool open = false;
    void OpenPanel() override {
        open = true;
        PanelManager::Instance()->Add(this);
    }
    void ClosePanel() override {
        open = false;
        PanelManager::Instance()->Remove(this);
    }
    bool IsOpen() const override { return open; }
    bool AffectsSceneAudio() const override { return false; }
    void AffectsSceneAudio(bool) override {}
    bool MoveForward() const override { return true; }
    void MoveForward(bool) override {}
};

using test::RateUsSpy;

struct EatingPlayer : engine::Object, IEatingScenePlayer {};

struct ActivitySceneInputFixture : ::testing::Test {
    test::TestRuntime t;
    FakePanel loader, shop;
    RateUsSpy rateUs;
    EatingPlayer eatingPlayer;
    // Short names for the spy's own fields; as references they must be declared after rateUs.
    bool& rateUsCanStart = rateUs.canStart;
    const int& rateUsShown = rateUs.started;
    ActivitySceneInput* back = nullptr;

    ActivitySceneInputFixture() {
        // The home scene is registered with an empty builder, so a load of it has a valid target
        // without building the real scene.
        t.runtime.GetScenes().Register(MySceneManager::HOME_SCENE, {[](engine::Scene&) {}, {}});
        t.Create("Panels").AddComponent<PanelManager>();
        engine::GameObject& loading = t.Create("SceneManager");
        loading.AddComponent<MySceneManager>([&](MySceneManager& m) {
            m.anim = &loading.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
        });
        back = &t.Create("Back").AddComponent<ActivitySceneInput>();
        BackPress::Loader(&loader);
        t.runtime.Provide<IRateUs>(rateUs);
    }

    /// Loads of the home scene asked of the scene manager (each sends its analytics event).
    int HomeLoads() const {
        int loads = 0;
        // The comparison adds 1 for a matching event and 0 for others. Requests are counted, not
        // arrivals, so no frames need to run before reading it.
        for (const auto& line : t.Events("analytics")) loads += line["value"] == MySceneManager::HOME_SCENE;
        return loads;
    }
};

TEST_F(ActivitySceneInputFixture, FirstBackShowsTheLoaderAgainAndTheSecondGoesHome) {
    back->Execute();
    EXPECT_TRUE(loader.open);
    EXPECT_EQ(HomeLoads(), 0);
    // The loader is now open and on top of the stack, so this press means leaving rather than
    // showing it again.
    back->Execute();
    EXPECT_EQ(HomeLoads(), 1);
    EXPECT_FALSE(loader.open);  // the loader was on top: it is closed as the scene changes
}

TEST_F(ActivitySceneInputFixture, AnotherPanelOnTopIsClosedFirst) {
    loader.OpenPanel();
    shop.OpenPanel();
    // The stack holds the loader with the shop above it. One press removes only the top panel, so
    // it never closes two or goes home at once.
    back->Execute();
    EXPECT_FALSE(shop.open);
    EXPECT_TRUE(loader.open);
    EXPECT_EQ(HomeLoads(), 0);
}

TEST_F(ActivitySceneInputFixture, OpenLoaderOffTheStackGoesHomeWithoutClosing) {
    loader.open = true;  // open, but not the top of the stack (nothing is)
    back->Execute();
    EXPECT_EQ(HomeLoads(), 1);
    EXPECT_TRUE(loader.open);
}

TEST_F(ActivitySceneInputFixture, RatingRequestUsesUpTheFirstBackPressOnceAVisit) {
    rateUsCanStart = true;
    back->Execute();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_FALSE(loader.open);
    // The rating request took the first press. The second now shows the loader and the third goes
    // home, which gives one load in all, and the request is not repeated.
    back->Execute();
    back->Execute();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_EQ(HomeLoads(), 1);
}

TEST_F(ActivitySceneInputFixture, EatingScenesNeverAskForARating) {
    rateUsCanStart = true;
    // The presence of an eating player marks the scene as an eating one. It outweighs canStart, so
    // the press goes straight on to the loader.
    t.runtime.Provide<IEatingScenePlayer>(eatingPlayer);
    back->Execute();
    EXPECT_EQ(rateUsShown, 0);
    EXPECT_TRUE(loader.open);
}

TEST_F(ActivitySceneInputFixture, WhileASceneLoadsBehindTheCoverTheBackKeyWaits) {
    MySceneManager& scenes = *MySceneManager::Instance();
    scenes.LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
    ASSERT_TRUE(scenes.isLoading);
    back->Execute();
    EXPECT_TRUE(scenes.IsOpen()) << "the loading cover stays";
    EXPECT_FALSE(loader.open);
    // The one load counted is the LoadScene call above, so the back press has added none.
    EXPECT_EQ(HomeLoads(), 1);
}

TEST_F(ActivitySceneInputFixture, WithNoPanelToReturnToTheFirstBackGoesHome) {
    BackPress::Loader(nullptr);
    back->Execute();
    EXPECT_EQ(HomeLoads(), 1);
}

}  // namespace
