#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scenes/eating/DiningFixture.h"
#include "engine/core/Object.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/unlocks/PurchaseWatchVideo.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// An ad manager whose readiness the test sets and whose clip closes when the test says.
struct AdsSpy : engine::Object, IInterstitials {
    engine::Event<bool> ready;
    bool isReady = true;
    int shown = 0;
    std::function<void()> close;
    engine::Event<bool>& AdReady() override { return ready; }
    bool IsAdReady() override { return isReady; }
    void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) override {
        EXPECT_TRUE(preferRewardVideo);
        ++shown;
        close = std::move(onComplete);
    }
    void SetReady(bool value) {
        isReady = value;
        ready.Raise(value);
    }
};

/// The breakfast table with the ads spy in place and the showcase open on the food `index` of
/// the menu (1 the milk, which may be had for a video; 0 the free apple and 3 the pancakes,
/// which may not).
struct FreeFood {
    explicit FreeFood(bool adReady, int index = 1) {
        ads.isReady = adReady;
        d.t.runtime.Provide<IInterstitials>(ads);
        showcase = VirtualItemShowcase::Instance();
        const SceneItems* menu = d.t.Scene().Find("SceneItems")->GetComponent<SceneItems>();
        showcase->ShowcaseCollection(menu->allSceneItems.front().Get(), false);
        for (int i = 0; i < index; ++i) showcase->ShowNextVariation();
        d.t.Step(2);
        offer = showcase->watchVideo.Get();
    }
    bool OfferShown() const { return offer->button->ActiveSelf(); }
    DialogBox* Dialog() const { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()); }

    test::Dining d{{}};
    AdsSpy ads;
    VirtualItemShowcase* showcase = nullptr;
    PurchaseWatchVideo* offer = nullptr;
};

// The offer shows only for a food that may be had for a video, and only while an ad can be
// shown; it follows the ads' readiness as it changes (going offline makes it not ready).
TEST(FreeFood, TheOfferShowsOnlyForAVideoFoodWhileAnAdIsReady) {
    struct Row {
        const char* name;
        bool ready;
        int food;
        bool shown;
    };
    for (const Row row : {Row{"ready, milk", true, 1, true}, Row{"no ad, milk", false, 1, false},
                          Row{"ready, the free apple", true, 0, false}, Row{"ready, pancakes", true, 3, false}}) {
        SCOPED_TRACE(row.name);
        FreeFood f(row.ready, row.food);
        ASSERT_NE(f.offer, nullptr);
        EXPECT_EQ(f.OfferShown(), row.shown);
    }
    FreeFood f(true);
    f.ads.SetReady(false);
    EXPECT_FALSE(f.OfferShown()) << "offline: no fill";
    f.ads.SetReady(true);
    EXPECT_TRUE(f.OfferShown());
}

// Asked, then the clip: the food comes only once the clip has closed, as the "you earned it"
// dialog opens, so closing that dialog with its X, or the game ending with it up, keeps it;
// the tray gets the pieces.
TEST(FreeFood, TheFoodComesOnlyAfterTheClipClosedAndIsKeptWhateverTheDialogSays) {
    for (const bool closeWithX : {true, false}) {
        SCOPED_TRACE(closeWithX ? "closed with the X" : "left open");
        FreeFood f(true);
        f.offer->OnClick();
        f.d.t.Step(5);
        DialogBox* ask = f.Dialog();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->headlineText->key, "Dialog_GetItForFree");
        ask->Button1->Click();
        f.d.t.Step(5);
        ASSERT_EQ(f.ads.shown, 1);
        EXPECT_FALSE(f.OfferShown()) << "hidden while the clip plays";
        EXPECT_EQ(f.d.Wallet().ItemCount("Milk"), 0) << "nothing before the clip closes";
        f.ads.close();
        EXPECT_EQ(f.d.Wallet().ItemCount("Milk"), 3) << "given as the dialog opens";
        EXPECT_EQ(f.d.Wallet().Balance(), 0) << "for nothing";
        f.d.t.Step(5);
        DialogBox* earned = f.Dialog();
        ASSERT_NE(earned, nullptr);
        EXPECT_EQ(earned->headlineText->key, "Dialog_YouEarned");
        if (closeWithX) earned->CloseBtn->Click();
        f.d.t.Step(60);
        EXPECT_EQ(f.d.Wallet().ItemCount("Milk"), 3);
        EXPECT_EQ(f.d.tray->foods.size(), 3u);
    }
}

}  // namespace
