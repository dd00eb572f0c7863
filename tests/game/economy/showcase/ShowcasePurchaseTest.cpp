/*
 * Checks what a purchase through the showcase does to the wallet, the item, the saved choice, the
 * sounds and the analytics, and what a refused one leaves alone. Each test sets the player's level
 * and the coins relative to the catalogue's price, browses to an item and taps the action button
 * or calls CheckForPriceAndInitPurchase itself. A purchase is finished when the wallet announces a
 * change, so several tests look for exactly one finish, on the right item. The last test runs two
 * worlds one after the other on the same data folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "ShowcaseWorld.h"
#include "TempDir.h"

namespace {

using test::ShowcaseWorld;

using test::BRUSHES;
using test::PASTES;
// Positions in the brush list of DefaultCollections; reordering that list would break them.
constexpr std::size_t GREEN = 1, STAR = 2;

/// Browses the brushes to item `i`.
void ShowBrush(ShowcaseWorld& w, std::size_t i) {
    // Opening the collection starts at its first object, so i steps end on item i: for STAR, two
    // steps lead from 0 to 2.
    w.showcase->ShowcaseCollection(w.collections[BRUSHES], false);
    for (std::size_t k = 0; k < i; ++k) w.showcase->ShowNextVariation();
}

TEST(ShowcasePurchase, ExactlyEnoughCoinsBuysSelectsAndSavesOneShortOffersMoreCoins) {
    struct Case {
        const char* name;
        // Added to the price to give the starting balance: with 0 a purchase leaves nothing, with
        // -1 the untouched balance is price - 1.
        int overPrice;
        bool coinsPanel;
        bool bought;
    };
    const Case cases[] = {
        {"exactly enough", 0, true, true},
        {"one short, with a coins panel", -1, true, false},
        {"one short, no coins panel", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowcaseWorld w;
        test::CoinsPanelSpy coinsPanel;
        // Without a panel provided, the dialog's button has nothing to open, and pressing it must
        // still be harmless.
        if (c.coinsPanel) w.rt.runtime.Provide<ICoinsPanel>(coinsPanel);
        const int price = w.Price("GreenBrush");
        // Exactly the unlock level, so there is no lock and the single price applies.
        LevelProgress::PlayerLevel(w.Item(BRUSHES, GREEN).GetUnlockLevel());
        w.Wallet().SetBalance(engine::WalletStore::COINS, price + c.overPrice);
        ShowBrush(w, GREEN);
        ASSERT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), std::to_string(price));
        EXPECT_TRUE(w.showcase->playWobbleEffect->Enabled());
        w.rt.StepSeconds(0.2);
        const auto turn = [&] { return w.showcase->buyBtn->HostTransform().LocalEulerAngles().z; };
        // The angle may lean to either side, so its size is compared and not its sign.
        EXPECT_GT(std::abs(turn()), 0.5f) << "the action button wobbles";

        w.TapAction();
        PurchaseableObject& green = w.Item(BRUSHES, GREEN);
        EXPECT_EQ(green.IsPurchased(), c.bought);
        EXPECT_EQ(w.Wallet().Balance(), c.bought ? 0 : price - 1);
        EXPECT_EQ(w.TimesPurchased("GreenBrush"), c.bought ? 1 : 0) << "finished once, on the first of the two announcements";
        EXPECT_EQ(w.sounds.coins, c.bought ? 1 : 0);
        EXPECT_EQ(w.rt.Events("analytics").size(), c.bought ? 2u : 0u) << "ItemPurchased, then the selection's Activity";
        if (c.bought) {
            EXPECT_EQ(w.rt.Events("analytics")[0]["name"], "ItemPurchased");
            EXPECT_EQ(w.rt.Events("analytics")[0]["value"], "GreenBrush");
            EXPECT_EQ(w.collections[BRUSHES]->selectedItem.Get(), &green);
            EXPECT_EQ(w.Wallet().PlayerData("Brush"), nlohmann::json("GreenBrush"));
            EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), "phrase:Select");
            EXPECT_FALSE(w.showcase->playWobbleEffect->Enabled()) << "the chosen item stops asking";
            EXPECT_FLOAT_EQ(turn(), 0.0f) << "and stands straight";
            EXPECT_FALSE(w.showcase->isPurchasing);
            EXPECT_EQ(w.OpenDialog(), nullptr);
            continue;
        }
        // Only the cases one coin short get here; the bought case has left through continue.
        DialogBox* dialog = w.OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->headlineText->key, "Dialog_NotEnoughCoins");
        // The list holds a single label, so the dialog offers no other button, such as one to buy
        // anyway.
        EXPECT_EQ(w.rt.Events("dialog_opened").back()["buttons"], nlohmann::json::array({"Dialog_GetMoreCoins"}));
        dialog->Button1->Click();
        // In the third case the spy was never provided, so its count must stay 0.
        EXPECT_EQ(coinsPanel.opened, c.coinsPanel ? 1 : 0);
        EXPECT_EQ(w.collections[BRUSHES]->selectedItem.Get(), &w.Item(BRUSHES, 0)) << "nothing changes";
    }
}

// Below its level an item costs twice its price: the button shows what the dialog then asks.
TEST(ShowcasePurchase, BelowItsLevelTheButtonAndTheDialogBothAskTwiceThePrice) {
    ShowcaseWorld w;
    PurchaseableObject& star = w.Item(BRUSHES, STAR);
    const int price = w.Price("StarBrush"), level = star.GetUnlockLevel();
    // One below the unlock level is the highest level at which the item is still locked.
    LevelProgress::PlayerLevel(level - 1);
    // Holds exactly the doubled price: after the purchase 0 must remain, whereas charging the
    // single price would leave one price over.
    w.Wallet().SetBalance(engine::WalletStore::COINS, 2 * price);
    ShowBrush(w, STAR);
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), std::to_string(2 * price));
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->LockedBtn.Get()), std::to_string(level));

    w.TapAction();
    DialogBox* dialog = w.OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->headlineText->key, "Dialog_LockedItemText");
    EXPECT_EQ(dialog->headlineText->args, (std::vector<std::string>{std::to_string(level), std::to_string(2 * price)}));
    EXPECT_EQ(dialog->icon->sprite, star.IAPObject()->icon);
    EXPECT_FALSE(star.IsPurchased()) << "nothing before the child agrees";
    // Closing is the refusal: the item stays unowned and the full balance is kept.
    dialog->CloseBtn->Click();
    EXPECT_FALSE(star.IsPurchased());
    EXPECT_EQ(w.Wallet().Balance(), 2 * price);

    w.TapAction();
    // The dialog closed before has ended and OpenDialog passes over ended ones, so this is the
    // newly opened one.
    w.OpenDialog()->Button1->Click();
    EXPECT_TRUE(star.IsPurchased());
    EXPECT_EQ(w.Wallet().Balance(), 0);

    // Needs a second world, as the star in the first is owned by now and an owned item shows no
    // lock at any level.
    ShowcaseWorld atLevel;
    // Set after the world is built, because its constructor puts the level back to 1.
    LevelProgress::PlayerLevel(level);
    atLevel.Wallet().SetBalance(engine::WalletStore::COINS, price);
    ShowBrush(atLevel, STAR);
    EXPECT_EQ(ShowcaseWorld::Reads(atLevel.showcase->LockedBtn.Get()), "") << "no lock once the level is reached";
    EXPECT_EQ(ShowcaseWorld::Reads(atLevel.showcase->buyBtn.Get()), std::to_string(price)) << "and its own price";
    atLevel.TapAction();
    EXPECT_EQ(atLevel.OpenDialog(), nullptr);
    EXPECT_TRUE(atLevel.Item(BRUSHES, STAR).IsPurchased());
    EXPECT_EQ(atLevel.Wallet().Balance(), 0);
}

TEST(ShowcasePurchase, AnOwnedConsumableBuysAnotherLotAtItsPriceWithoutAsking) {
    ShowcaseWorld w;
    // The reference cast throws std::bad_cast if the paste is not a consumable, so the test cannot
    // go on with a wrong item.
    auto& paste = dynamic_cast<ConsumableObject&>(w.Item(PASTES, 1));
    const int price = w.Price("StrawberryPaste"), uses = paste.usesPerPurchase();
    // The first lot comes from the item itself and not through the showcase. The tap below adds
    // the second: with lots of 5, the quantity would go from 5 to 10.
    paste.Purchase(0);
    // Below the unlock level, where an item not yet owned would be locked and cost double.
    LevelProgress::PlayerLevel(paste.GetUnlockLevel() - 1);
    // Enough for the single price only, so asking for the doubled one could not succeed.
    w.Wallet().SetBalance(engine::WalletStore::COINS, price);
    w.TapSlot(PASTES);
    w.TapNext();
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), std::to_string(price));
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->LockedBtn.Get()), "") << "owned: no lock";

    w.TapAction();
    EXPECT_EQ(w.OpenDialog(), nullptr) << "below its level, but owned: the normal price";
    EXPECT_EQ(paste.quantity(), 2 * uses);
    EXPECT_EQ(w.Wallet().Balance(), 0);
    EXPECT_EQ(ShowcaseWorld::Reads(w.showcase->buyBtn.Get()), std::to_string(price)) << "may be bought again";
}

TEST(ShowcasePurchase, TheItemBoughtIsTheOneFinishedWhateverIsShown) {
    ShowcaseWorld w;
    PurchaseableObject& green = w.Item(BRUSHES, GREEN);
    PurchaseableObject& star = w.Item(BRUSHES, STAR);
    LevelProgress::PlayerLevel(star.GetUnlockLevel());
    w.Wallet().SetBalance(engine::WalletStore::COINS, 1000);
    ShowBrush(w, GREEN);

    // A scene starts the purchase of an item the child tapped in the room.
    w.showcase->CheckForPriceAndInitPurchase(&star, ShowDialog::Yes);
    EXPECT_EQ(w.TimesPurchased("StarBrush"), 1);
    EXPECT_EQ(w.TimesPurchased("GreenBrush"), 0);
    EXPECT_FALSE(green.IsPurchased());
    // The purchase also moves the showcase from green to the item bought.
    EXPECT_EQ(w.showcase->currentObject.Get(), &star);
    EXPECT_EQ(w.showcase->index, static_cast<int>(STAR));
    EXPECT_EQ(w.collections[BRUSHES]->selectedItem.Get(), &star);

    // With the showcase closed the bought item still gets its purchase reaction.
    w.TapSlot(BRUSHES);
    ASSERT_FALSE(w.showcase->IsOpen());
    w.showcase->CheckForPriceAndInitPurchase(&green, ShowDialog::Yes);
    EXPECT_TRUE(green.IsPurchased());
    EXPECT_EQ(w.TimesPurchased("GreenBrush"), 1);
    // One coin sound for the star and one for the green brush, so the closed showcase plays it as
    // well.
    EXPECT_EQ(w.sounds.coins, 2);
    EXPECT_FALSE(w.showcase->isPurchasing);
}

TEST(ShowcasePurchase, NothingIsChargedForAnItemThatCannotBeHad) {
    // The third brush has an object in the scene but no catalogue entry; the first is the default
    // and therefore owned.
    ShowcaseWorld w({{"Brush", {"BlueBrush", "GreenBrush", "NoSuchBrush"}}}, test::TestRuntime::DefaultOptions(), 1000, 10);
    struct Case {
        const char* name;
        std::size_t item;
    };
    const Case cases[] = {{"owned already", 0}, {"not in the catalogue", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tries both ways of asking, since neither may charge, open a dialog or leave a purchase
        // pending.
        for (ShowDialog ask : {ShowDialog::Yes, ShowDialog::No}) w.showcase->CheckForPriceAndInitPurchase(&w.Item(BRUSHES, c.item), ask);
        EXPECT_EQ(w.Wallet().Balance(), 1000);
        EXPECT_EQ(w.OpenDialog(), nullptr);
        EXPECT_TRUE(w.rt.Events("analytics").empty()) << "no purchase reported";
        EXPECT_FALSE(w.showcase->isPurchasing);
    }
    // A purchase still pending would be finished by this wallet change and play the coin sound.
    w.Wallet().AddFunds(engine::WalletStore::COINS, 5);
    EXPECT_EQ(w.sounds.coins, 0) << "a later change of the wallet finishes nothing";
}

TEST(ShowcasePurchase, TheChoiceIsRestoredInTheNextRun) {
    struct Case {
        const char* name;
        // True buys the star, which also chooses it; false writes only the choice, without
        // ownership.
        bool buy;
        std::size_t shown;
    };
    const Case cases[] = {{"an owned choice comes back", true, STAR}, {"a choice not owned falls back to the default", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the star bought in the first is not owned in the second.
        test::TempDir dir("showcase");
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        options.dataDir = dir;
        {
            ShowcaseWorld first(ShowcaseWorld::DefaultCollections(), options, 1000, 10);
            if (c.buy) {
                ShowBrush(first, STAR);
                first.TapAction();
            } else {
                first.Wallet().SetPlayerData("Brush", "StarBrush");
            }
            // Both branches leave the same saved choice; ownership alone makes the difference in
            // the next run.
            ASSERT_EQ(first.Wallet().PlayerData("Brush"), nlohmann::json("StarBrush"));
        }
        // The pastes open in the showcase this time, so the brushes show what their set-up chose.
        auto pastesFirst = ShowcaseWorld::DefaultCollections();
        // After the swap the brushes stand at index PASTES, which is why the code below looks them
        // up there.
        std::swap(pastesFirst[BRUSHES], pastesFirst[PASTES]);
        // Starts with 0 coins at level 1, so an owned star can only come from the saved data.
        ShowcaseWorld next(pastesFirst, options);
        BaseItemCollection& brushes = *next.collections[PASTES];
        for (std::size_t i = 0; i < brushes.objects.size(); ++i) {
            // Exactly one brush may be visible and selected: index 2 when the star was bought,
            // index 0 when it was not.
            EXPECT_EQ(ShowcaseWorld::Shown(next.Item(PASTES, i)), i == c.shown) << i;
            EXPECT_EQ(brushes.selectedItem.Get() == &next.Item(PASTES, i), i == c.shown) << i;
        }
    }
}

}  // namespace
