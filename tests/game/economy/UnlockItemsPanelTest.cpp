/*
 * Drives the level details panel through a real level ladder: tapping a level opens it, its arrows
 * browse the level's items, and tapping an item opens an offer that pays from the wallet. Details
 * builds that world and wraps the taps, stepping the runtime after each so that the result can be
 * read. The tests then compare the panel's state, the open dialog, the wallet and the recorded
 * analytics events. A missing coins panel, a level without items and a level without a ladder
 * button are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/WalletStore.h"
#include "game/economy/unlocks/UnlockItemsPanel.h"
#include "game/economy/unlocks/UnlockItemsPanelView.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/progress/LevelRewards.h"
#include "game/progress/LevelWorld.h"

namespace {

// Counts openings only, which is enough to tell whether a purchase short of coins was sent on to
// the coins panel.
struct CoinsPanelSpy : engine::Object, ICoinsPanel {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

/// The level world with the real details panel over its ladder: level 2 unlocks a brush (40
/// coins), a sandwich (10, three to eat) and a ball (30); level 5 a guitar (90).
struct Details {
    // Unlocks() is static because it is called while `w` is still being constructed.
    explicit Details(int level) : w(level, false, Unlocks()) {
        // The scenes these items are used in, so that they are offered, not coming soon.
        for (const char* scene : {"Brushing", "Lunch", "Playroom", "MusicSchool"})
            if (!w.t.runtime.GetScenes().Has(scene)) w.t.runtime.GetScenes().Register(scene, {[](engine::Scene&) {}, {}});
        // The panel goes on the ladder's own parent, so both live on the same canvas.
        engine::GameObject& canvas = w.ladder->Host().transform.Parent()->Owner();
        panel = &UnlockItemsPanelView::Build(canvas);
        w.t.Step(3);
    }
    static std::vector<LevelUnlock> Unlocks() {
        // The order within a level is the browsing order: brush, sandwich, ball. Tests that count
        // presses of the next arrow depend on it.
        return {{"GreenBrush", "art/items/brush_green.svg", 2},
                {"Sandwich", "art/items/food_sandwich.svg", 2},
                {"Ball", "art/items/play_ball.svg", 2},
                {"Guitar", "art/items/instrument_guitar.svg", 5}};
    }
    /// Taps level `n` on the ladder.
    void Tap(int n) {
        // Levels count from 1 and buttons from 0, so level 2 is button 1.
        w.ladder->GetLevelUnlockBtn(n - 1)->OnClickHandle();
        w.t.Step();
    }
    // Looks at the whole parent chain: an object that is on itself but sits under a hidden parent
    // counts as inactive.
    bool Active(const engine::Ref<engine::GameObject>& o) const { return o->ActiveInHierarchy(); }
    std::string ItemShown() const { return panel->iapObject->item ? panel->iapObject->item->id : ""; }
    engine::WalletStore& Wallet() { return engine::WalletStore::For(w.t.runtime); }
    /// Taps the item shown and returns the offer (or notice) it opened.
    DialogBox* TapItem() {
        panel->iapObject->OnClickHandle();
        w.t.Step();
        // Null when no dialog is open, so callers check the result before using it.
        return w.OpenDialog();
    }
    std::vector<std::string> Purchases() const {
        std::vector<std::string> sent;
        // Other events are skipped; the result holds the ids of the bought items in the order they
        // were sent.
        for (const engine::AnalyticsEvent& e : w.analytics->sent)
            if (e.name == "ItemPurchased") sent.push_back(e.parameterValue);
        return sent;
    }

    test::LevelWorld w;
    UnlockItemsPanel* panel = nullptr;
};

TEST(UnlockItemsPanel, ShowsWhetherALevelIsReachedAndWhatItPays) {
    struct Case {
        int level;
        bool locked;
        // False both for a reached level that still pays and for a locked one; in either case the
        // reward is yet to be earned.
        bool rewardEarned;
        const char* bonus;
    };
    // The player is on level 4: level 3 is done, level 4 is reached and still pays, 5 is locked.
    const Case cases[] = {{3, false, true, ""}, {4, false, false, " x 4"}, {5, true, false, ""}};
    // One panel serves all rows, so each tap must also undo what the previous level left on
    // display.
    Details d(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        d.Tap(c.level);
        ASSERT_TRUE(d.panel->IsOpen());
        EXPECT_EQ(d.panel->level.levelID, c.level);
        EXPECT_EQ(d.Active(d.panel->lockedItemsPanel), c.locked);
        EXPECT_EQ(d.Active(d.panel->unlockItemsPanel), !c.locked);
        EXPECT_EQ(d.Active(d.panel->unlockablesText), c.locked && c.level == 5);
        for (const auto& text : d.panel->levelTexts) EXPECT_EQ(text->Translated(), "Level " + std::to_string(c.level));
        // The reward has two texts, one for earned and one for still to earn, and just one of them
        // may be on.
        engine::LocalizedText& shown = c.rewardEarned ? *d.panel->pointsTextEarnedVal : *d.panel->pointsTextEarnVal;
        engine::LocalizedText& hidden = c.rewardEarned ? *d.panel->pointsTextEarnVal : *d.panel->pointsTextEarnedVal;
        EXPECT_TRUE(shown.Host().ActiveSelf());
        EXPECT_FALSE(hidden.Host().ActiveSelf());
        // Only the amount is searched for, so the wording around it can change freely.
        EXPECT_EQ(shown.Translated().find(std::to_string(LevelRewards::CompletionAmount(c.level))) != std::string::npos, true) << shown.Translated();
        EXPECT_EQ(d.panel->pointImage->color.r < 1.0f, !c.rewardEarned) << "the coin is grey while the reward is to earn";
        EXPECT_EQ(d.panel->bonusText->GetText(), c.bonus);
    }
}

TEST(UnlockItemsPanel, ArrowsBrowseTheItemsAndStopAtTheEnds) {
    Details d(2);
    d.Tap(2);
    EXPECT_TRUE(d.Active(d.panel->unlockedText));
    EXPECT_EQ(d.ItemShown(), "GreenBrush");
    EXPECT_TRUE(d.panel->nextBtn->Host().ActiveSelf());
    // At an end the arrow stays visible but cannot be pressed; with a single item both arrows are
    // hidden instead.
    EXPECT_FALSE(d.panel->prevBtn->Interactable());
    // Called directly, since the arrow is disabled here: the method itself has to stop at the
    // first item.
    d.panel->ShowPrevious();
    EXPECT_EQ(d.ItemShown(), "GreenBrush") << "no item before the first";
    d.panel->nextBtn->Click();
    d.panel->nextBtn->Click();
    EXPECT_EQ(d.ItemShown(), "Ball");
    EXPECT_FALSE(d.panel->nextBtn->Interactable());
    EXPECT_TRUE(d.panel->prevBtn->Interactable());
    d.panel->ShowNext();
    EXPECT_EQ(d.ItemShown(), "Ball") << "no item after the last";
    EXPECT_EQ(d.panel->iapObject->image->sprite, "art/items/play_ball.svg");
    EXPECT_EQ(d.panel->iapObject->text->key, "Ball");

    // One item: no arrows. No items: no item area, the reward still shows.
    d.Tap(5);
    EXPECT_EQ(d.ItemShown(), "Guitar");
    EXPECT_FALSE(d.panel->nextBtn->Host().ActiveSelf());
    EXPECT_FALSE(d.panel->prevBtn->Host().ActiveSelf());
    // Level 6 has no entry in Unlocks(), which makes it the empty case.
    d.Tap(6);
    EXPECT_TRUE(d.panel->IsOpen());
    EXPECT_FALSE(d.Active(d.panel->unlockablesObjPanel));
}

TEST(UnlockItemsPanel, BuysAnItemForItsPriceOrTwiceItBeforeItsLevel) {
    struct Case {
        const char* name;
        int playerLevel;
        int tap;  // level tapped
        // Steps from the level's first item: 0 is the brush, 1 the sandwich.
        int nexts;
        int balance;
        const char* headline;
        bool bought;
        int left;
        // Units in the wallet, not purchases: one sandwich purchase counts 3.
        int count;
    };
    // The guitar costs 90, so early it takes 180: 200 leaves 20, while 179 would pay the plain
    // price but is refused and stays whole.
    const Case cases[] = {
        {"brush at its level", 2, 2, 0, 100, "Dialog_BuyForCoinsAmount", true, 60, 1},
        {"brush with exactly enough", 2, 2, 0, 40, "Dialog_BuyForCoinsAmount", true, 0, 1},
        {"brush one coin short", 2, 2, 0, 39, "Dialog_BuyForCoinsAmount", false, 39, 0},
        {"sandwich: three to eat", 3, 2, 1, 10, "Dialog_BuyForCoinsAmount", true, 0, 3},
        {"guitar early costs twice", 2, 5, 0, 200, "Dialog_LockedItemText", true, 20, 1},
        {"guitar early, enough for once only", 2, 5, 0, 179, "Dialog_LockedItemText", false, 179, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Details d(c.playerLevel);
        CoinsPanelSpy coins;
        // Provided before the offer is accepted, because that is when a lack of coins opens it.
        // Without a provider a dialog appears instead.
        d.w.t.runtime.Provide<ICoinsPanel>(coins);
        d.Wallet().SetBalance(engine::WalletStore::COINS, c.balance);
        d.Tap(c.tap);
        for (int i = 0; i < c.nexts; ++i) d.panel->ShowNext();
        const std::string item = d.ItemShown();
        DialogBox* offer = d.TapItem();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->headlineText->key, c.headline);
        EXPECT_TRUE(offer->CloseBtn->Host().ActiveSelf());
        if (c.tap == 5) {
            // The offer has to name the doubled price, 2 x 90, so that the player sees what an
            // early purchase takes.
            EXPECT_EQ(offer->headlineText->Translated().find("180") != std::string::npos, true) << offer->headlineText->Translated();
        }
        offer->Button1->Click();
        d.w.t.Step();
        EXPECT_EQ(d.Wallet().ItemCount(item), c.count);
        EXPECT_EQ(d.Wallet().Balance(), c.left);
        EXPECT_EQ(coins.opened, c.bought ? 0 : 1) << "too few coins lead to the coins panel";
        // The event goes out for a completed purchase only; a refused one leaves the list empty.
        EXPECT_EQ(d.Purchases(), c.bought ? std::vector<std::string>{item} : std::vector<std::string>{});
    }
}

TEST(UnlockItemsPanel, AnOfferClosedOrAnOwnedItemTakesNoCoins) {
    Details d(2);
    d.Wallet().SetBalance(engine::WalletStore::COINS, 500);
    d.Tap(2);
    DialogBox* offer = d.TapItem();
    ASSERT_NE(offer, nullptr);
    offer->CloseBtn->Click();
    // Lets the closed offer's destroy delay run out before the next tap opens another dialog.
    d.w.t.StepSeconds(DialogBox::DESTROY_DELAY + 0.1);
    EXPECT_FALSE(d.Wallet().IsOwned("GreenBrush"));

    // Put straight into the wallet, so ownership comes without a payment and the balance must
    // still be 500 at the end.
    d.Wallet().AddItem("GreenBrush");
    DialogBox* owned = d.TapItem();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->headlineText->key, "Dialog_YouAlreadyOwnItem");
    // The notice has nothing to decline, so its one button merely dismisses it.
    EXPECT_FALSE(owned->CloseBtn->Host().ActiveSelf());
    owned->Button1->Click();
    d.w.t.Step();
    EXPECT_EQ(d.Wallet().Balance(), 500);
    EXPECT_EQ(d.Wallet().ItemCount("GreenBrush"), 1);
    EXPECT_TRUE(d.Purchases().empty());
}

TEST(UnlockItemsPanel, TooFewCoinsWithoutACoinsPanelSaysSo) {
    Details d(2);
    d.Tap(2);
    // No coins panel is provided and no balance is set, so the brush's 40 coins are not there and
    // the button leads to a second dialog.
    d.TapItem()->Button1->Click();
    d.w.t.Step();
    ASSERT_NE(d.w.OpenDialog(), nullptr);
    EXPECT_EQ(d.w.OpenDialog()->headlineText->key, "Dialog_NotEnoughCoins");
}

TEST(UnlockItemsPanel, ALevelWithoutAButtonShowsNothingAndTheLadderTakesItAlongWhenItCloses) {
    // One level past the last ladder button, so there is no button whose items could be shown.
    Details d(LevelLadderView::STEPS + 1);
    d.w.ladder->ShowItemsUnlockPanel();
    d.w.t.Step();
    EXPECT_FALSE(d.panel->IsOpen());

    d.w.ladder->ShowStatusPanel(false);
    d.Tap(2);
    ASSERT_TRUE(d.panel->IsOpen());
    // A single event across both attempts: the one that showed nothing and the tap on level 2.
    EXPECT_EQ(d.w.t.Events("ladder_gifts").size(), 1u);
    // Only the ladder is told to close; the panel has to follow without a call of its own.
    d.w.ladder->ClosePanel();
    EXPECT_FALSE(d.panel->IsOpen());
}

}  // namespace
