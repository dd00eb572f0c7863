/*
 * These tests follow a lamp that offers coins for watching a video. An ad becoming ready shows the
 * lamp, a tap opens a dialog, accepting it hides the lamp and starts the ad, and the end of the ad
 * opens the coin dispenser. Spies replace the ads and the dispenser, so a test decides when an ad
 * is ready and when it has finished.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/providers/IDispenserPanel.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"
#include "game/world/AladdinLamp.h"

namespace {

// ShowAd only stores the callback. The test calls complete itself, which leaves a gap to check
// what happens while the ad is running. An empty complete means that no ad was asked for.
struct AdsSpy : engine::Object, IInterstitials {
    engine::Event<bool> ready;
    std::function<void()> complete;
    bool preferredReward = false;
    engine::Event<bool>& AdReady() override { return ready; }
    void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) override {
        complete = std::move(onComplete);
        preferredReward = preferRewardVideo;
    }
};

struct DispenserSpy : engine::Object, IDispenserPanel {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

struct AladdinLampFixture : ::testing::Test {
    test::TestRuntime t;
    AdsSpy ads;
    DispenserSpy dispenser;
    // These objects are created before the lamp component, which finds the sparkles among its
    // children by itself; look and shadow are handed to it.
    engine::GameObject& lampObject = t.Create("Lamp");
    engine::GameObject& look = lampObject.CreateChild("Look");
    engine::GameObject& shadow = t.Create("LampShadow");
    engine::ParticleSystem& sparkles = lampObject.CreateChild("Sparkles").AddComponent<engine::ParticleSystem>(
        [](engine::ParticleSystem& p) { p.desc.lifetime = 100.0f; });
    AladdinLamp* lamp = nullptr;

    AladdinLampFixture() {
        // The services, the panel manager and the dialog creator are ready before the lamp is
        // added, so it can listen for ads and open its dialog.
        t.runtime.Provide<IInterstitials>(ads);
        t.runtime.Provide<IDispenserPanel>(dispenser);
        t.Create("PanelManager").AddComponent<PanelManager>();
        engine::GameObject& canvas = t.Create("PanelCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
        lamp = &lampObject.AddComponent<AladdinLamp>([&](AladdinLamp& l) {
            l.visiblePart = &look;
            l.shadow = &shadow;
        });
        t.Step();
    }

    /// Taps the lamp and returns the dialog it opened.
    DialogBox* TapLamp() {
        // The result is null when no panel is open or the top one is not a DialogBox, so tests
        // check it before pressing a button.
        lamp->OnClick();
        return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
    }
};

TEST_F(AladdinLampFixture, ShowsWithAnAdAndSparklesEveryFewSeconds) {
    ASSERT_EQ(lamp->particles.Get(), &sparkles);
    ads.ready.Raise(true);
    EXPECT_TRUE(look.ActiveSelf());
    EXPECT_TRUE(shadow.ActiveSelf());
    // Showing the lamp gives a burst of 20 at once. One more falls within the next 4.05 seconds,
    // which makes 40.
    EXPECT_EQ(sparkles.ParticleCount(), 20u);
    t.StepSeconds(4.05);
    EXPECT_EQ(sparkles.ParticleCount(), 40u);
    ads.ready.Raise(false);
    EXPECT_FALSE(look.ActiveSelf());
    EXPECT_FALSE(shadow.ActiveSelf());
    // Long enough for at least one more burst if hiding the lamp did not stop them.
    t.StepSeconds(8.0);
    EXPECT_EQ(sparkles.ParticleCount(), 40u);
}

TEST_F(AladdinLampFixture, WatchingTheVideoOpensTheDispenserAfterTheAd) {
    ads.ready.Raise(true);
    DialogBox* offer = TapLamp();
    ASSERT_NE(offer, nullptr);
    const auto opened = t.Events("dialog_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["headline"], "Dialog_WatchAndWinCoins");
    EXPECT_EQ(opened[0]["close"], true);
    // Declining starts no ad and leaves the lamp in place, so the offer can be opened again.
    offer->CloseBtn->Click();
    EXPECT_FALSE(ads.complete);
    EXPECT_TRUE(lamp->IsShown());

    DialogBox* again = TapLamp();
    ASSERT_NE(again, nullptr);
    again->Button1->Click();
    EXPECT_TRUE(ads.preferredReward);
    // The lamp goes as soon as the offer is accepted, but the dispenser has to wait for the ad to
    // finish.
    EXPECT_FALSE(lamp->IsShown());
    EXPECT_EQ(dispenser.opened, 0);
    ASSERT_TRUE(ads.complete);
    ads.complete();
    EXPECT_EQ(dispenser.opened, 1);
}

TEST_F(AladdinLampFixture, StopsListeningToTheAdsWhenDestroyed) {
    // Only the component is destroyed and its object stays. A listener left behind would be called
    // on a lamp that no longer exists at the next ready event.
    t.runtime.Destroy(*lamp);
    t.Step();
    EXPECT_EQ(ads.ready.ListenerCount(), 0u);
}

}  // namespace
