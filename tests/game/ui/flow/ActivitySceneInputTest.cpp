#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/panels/IGenericPanelControl.h"
#include "game/ui/panels/PanelManager.h"

namespace {

/// A panel that opens onto and closes off the panel stack.
class FakePanel : public IGenericPanelControl {
public:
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

struct ActivitySceneInputFixture : ::testing::Test {
    test::TestRuntime t;
    FakePanel loader, shop;
    int homeLoads = 0, rateUsShown = 0;
    bool rateUsCanStart = false, eating = false;
    ActivitySceneInput* back = nullptr;

    ActivitySceneInputFixture() {
        t.Create("Panels").AddComponent<PanelManager>();
        back = &t.Create("Back").AddComponent<ActivitySceneInput>();
        BackPress::Loader = &loader;
        ActivitySceneInput::Hooks() = {.LoadHome = [this] { ++homeLoads; }, .IsEatingScene = [this] { return eating; }};
        ActivitySceneInput::RateUsTask() = {.CanStart = [this] { return rateUsCanStart; },
                                            .StartTask = [this] { ++rateUsShown; }};
    }
    ~ActivitySceneInputFixture() override {
        BackPress::Loader = nullptr;
        ActivitySceneInput::Hooks() = {};
        ActivitySceneInput::RateUsTask() = {};
    }
};

TEST_F(ActivitySceneInputFixture, FirstBackShowsTheLoaderAgainAndTheSecondGoesHome) {
    back->Execute();
    EXPECT_TRUE(loader.open);
    EXPECT_EQ(homeLoads, 0);
    back->Execute();
    EXPECT_EQ(homeLoads, 1);
    EXPECT_FALSE(loader.open);  // the loader was on top: it is closed as the scene changes
}

TEST_F(ActivitySceneInputFixture, AnotherPanelOnTopIsClosedFirst) {
    loader.OpenPanel();
    shop.OpenPanel();
    back->Execute();
    EXPECT_FALSE(shop.open);
    EXPECT_TRUE(loader.open);
    EXPECT_EQ(homeLoads, 0);
}

TEST_F(ActivitySceneInputFixture, OpenLoaderOffTheStackGoesHomeWithoutClosing) {
    loader.open = true;  // open, but not the top of the stack (nothing is)
    back->Execute();
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(loader.open);
}

TEST_F(ActivitySceneInputFixture, RatingRequestUsesUpTheFirstBackPressOnceAVisit) {
    rateUsCanStart = true;
    back->Execute();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_FALSE(loader.open);
    back->Execute();
    back->Execute();
    EXPECT_EQ(rateUsShown, 1);
    EXPECT_EQ(homeLoads, 1);
}

TEST_F(ActivitySceneInputFixture, EatingScenesNeverAskForARating) {
    rateUsCanStart = eating = true;
    back->Execute();
    EXPECT_EQ(rateUsShown, 0);
    EXPECT_TRUE(loader.open);
}

}  // namespace
