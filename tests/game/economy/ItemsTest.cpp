/*
 * Checks that purchasable items, CoinPurchase and the wallet agree on what a purchase costs,
 * grants and announces. Expected prices, levels and uses are looked up in the catalogue at run
 * time, so a change of price there needs no change in the expectations. Most tests share the
 * fixture's runtime: they make an item, set the balance, act, then read the result from the item
 * and from the wallet. Ownership is kept by item id in the wallet, so two item objects with one id
 * are owned together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestRuntime.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/CoinPurchase.h"
#include "game/economy/ConsumableObject.h"
#include "game/economy/ItemCatalogue.h"
#include "game/economy/NonConsumableObject.h"
#include "game/foundation/ActivityProgress.h"
#include "game/progress/PlayerInfoData.h"

namespace {

// Items of the shipped catalogue: a non-consumable with an unlock level, a consumable with
// one, and a free first item. Prices are read from the catalogue, never restated.
constexpr const char* BRUSH = "GreenBrush";
constexpr const char* PASTE = "StrawberryPaste";
constexpr const char* FREE_BRUSH = "BlueBrush";

// The declaration order matters: `rt` comes first because the wallet and catalogue references are
// initialised from its runtime.
struct ItemsFixture : ::testing::Test {
    test::TestRuntime rt;
    engine::WalletStore& wallet = engine::WalletStore::For(rt.runtime);
    const ItemCatalogue& catalogue = ItemCatalogue::For(rt.runtime);

    template <class T>
    T& Make(const std::string& name) {
        // The object and the item carry the same name, and the item's id is derived from that
        // name.
        return rt.Create(name).AddComponent<T>([&](T& item) { item.Name = name; });
    }
    // The result of Find is dereferenced unchecked, here and in the two helpers below, so only ids
    // the catalogue holds may be passed.
    int PriceOf(const char* id) const { return catalogue.Find(id)->price; }
    // This also needs an item with an unlock level. FREE_BRUSH has none and must not be passed.
    int LevelOf(const char* id) const { return *catalogue.Find(id)->unlockLevel; }
    int UsesOf(const char* id) const { return catalogue.Find(id)->usesPerPurchase; }

    /// (count of the watched item, balance) at each announcement of the wallet.
    std::vector<std::pair<int, int>> seen;
    std::string watched;
    void SetUp() override {
        // Count and balance are read inside one callback, so each pair is what a listener sees at
        // that moment. The count is for the id in `watched` at that time.
        wallet.Changed.Subscribe([this] { seen.emplace_back(wallet.ItemCount(watched), wallet.Balance()); });
    }
    // Call this right before the action under test: it drops the announcements caused by the
    // setup, such as SetBalance.
    void Watch(const char* id) {
        watched = id;
        seen.clear();
    }
};

TEST_F(ItemsFixture, TheIdIsTheNameWithoutItsSpacesOnly) {
    // Leading, trailing and doubled spaces all go, but a tab stays, so "Green\tBrush" is a
    // different id from "GreenBrush".
    const std::pair<const char*, const char*> cases[] = {
        {" Green Brush ", "GreenBrush"}, {"Green  Brush", "GreenBrush"}, {"Green\tBrush", "Green\tBrush"}, {"GreenBrush", "GreenBrush"}};
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(name);
        NonConsumableObject& item = Make<NonConsumableObject>(name);
        EXPECT_EQ(item.PurchasedID(), id);
        EXPECT_EQ(item.GetPurchaseId(), id);
    }
    // The price is found through the stripped id, so a name with spaces still reaches its
    // catalogue row.
    EXPECT_EQ(Make<NonConsumableObject>(" Green Brush ").Price(), PriceOf(BRUSH));
}

TEST_F(ItemsFixture, ABuyChargesWhatTheBalanceCoversExactlyEnoughIncluded) {
    struct Case {
        const char* name;
        const char* id;
        bool consumable;
        // Added to the computed cost to get the starting balance: 0 is exactly enough, -1 is one
        // coin short.
        int balanceOverCost;
        int level;
        bool bought;
    };
    const int brushLevel = LevelOf(BRUSH);
    const Case cases[] = {
        {"exactly enough", BRUSH, false, 0, brushLevel, true},
        {"one coin short", BRUSH, false, -1, brushLevel, false},
        {"early, twice the price, exactly enough", BRUSH, false, 0, brushLevel - 1, true},
        {"early, one coin short of twice", BRUSH, false, -1, brushLevel - 1, false},
        {"consumable, exactly enough", PASTE, true, 0, LevelOf(PASTE), true},
        {"consumable, one coin short", PASTE, true, -1, LevelOf(PASTE), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A runtime of its own for each case: a brush bought in the first row would otherwise
        // still be owned in the next, and the purchase record checked below would not start empty.
        test::TestRuntime run;
        engine::WalletStore& purse = engine::WalletStore::For(run.runtime);
        engine::GameObject& object = run.Create(c.id);
        // The cast gives both branches of the conditional a common type, the base class; the two
        // item classes do not convert to each other.
        PurchaseableObject& item = c.consumable ? static_cast<PurchaseableObject&>(object.AddComponent<ConsumableObject>())
                                                : object.AddComponent<NonConsumableObject>();
        item.Name = c.id;
        const int cost = CoinPurchase::Cost(item, c.level);
        // Below the unlock level the price doubles; at the level itself it is already the plain
        // one.
        EXPECT_EQ(cost, c.level < LevelOf(c.id) ? 2 * PriceOf(c.id) : PriceOf(c.id));
        purse.SetBalance(engine::WalletStore::COINS, cost + c.balanceOverCost);
        EXPECT_EQ(CoinPurchase::Buy(item, c.level), c.bought);
        EXPECT_EQ(item.IsPurchased(), c.bought);
        // A purchase leaves 0 because no buying row has coins to spare. Every refused row starts
        // one coin short, hence cost - 1; a row with another shortfall would need a different
        // expectation.
        EXPECT_EQ(purse.Balance(), c.bought ? 0 : cost - 1);
        EXPECT_EQ(PlayerInfoData::Instance().ItemInfoManager.itemsPurchased.size(), c.bought ? 1u : 0u);
    }
}

// One commit, one announcement: no listener, and no kill, ever sees the item without its coins paid.
TEST_F(ItemsFixture, APurchaseIsOneChangeTheItemOwnedAndTheBalancePaidTogether) {
    using Seen = std::vector<std::pair<int, int>>;
    // Has to cover the brush and the paste together, since both are paid from it.
    wallet.SetBalance(engine::WalletStore::COINS, 100);
    NonConsumableObject& brush = Make<NonConsumableObject>(BRUSH);
    Watch(BRUSH);
    brush.Purchase();
    // At a price of 40 the only entry would be {1, 60}. Granting and charging in two steps would
    // add an entry such as {1, 100} or {0, 60}.
    EXPECT_EQ(seen, (Seen{{1, 100 - PriceOf(BRUSH)}}));

    ConsumableObject& paste = Make<ConsumableObject>(PASTE);
    const int before = wallet.Balance();
    Watch(PASTE);
    paste.Purchase();
    EXPECT_EQ(seen, (Seen{{UsesOf(PASTE), before - PriceOf(PASTE)}}));

    NonConsumableObject& free = Make<NonConsumableObject>(FREE_BRUSH);
    const int balance = wallet.Balance();
    Watch(FREE_BRUSH);
    // The balance stays the same, yet the wallet still announces once, because the item count went
    // from 0 to 1.
    free.Purchase(0);
    EXPECT_TRUE(free.IsPurchased()) << "a price of 0 grants it";
    EXPECT_EQ(seen, (Seen{{1, balance}}));

    NonConsumableObject& dear = Make<NonConsumableObject>(BRUSH);
    // The first brush object already bought this id, so it has to be removed before a refusal can
    // be seen. Removal and new balance come before Watch, which keeps their announcements out of
    // `seen`.
    wallet.RemoveItem(BRUSH);
    wallet.SetBalance(engine::WalletStore::COINS, PriceOf(BRUSH) - 1);
    Watch(BRUSH);
    EXPECT_FALSE(dear.Purchase(PriceOf(BRUSH)));
    EXPECT_FALSE(dear.IsPurchased()) << "never handed over without its coins";
    // A refused purchase leaves the wallet untouched and therefore announces nothing.
    EXPECT_TRUE(seen.empty());
}

TEST_F(ItemsFixture, AConsumableCountsItsUsesDownToTheLast) {
    ConsumableObject& paste = Make<ConsumableObject>(PASTE);
    const int uses = UsesOf(PASTE);
    EXPECT_EQ(paste.usesPerPurchase(), uses);
    EXPECT_FALSE(paste.IsPurchased());
    paste.Purchase(0);
    paste.Purchase(0);
    EXPECT_EQ(paste.quantity(), 2 * uses) << "bought twice";
    // Stops one short of the total: with 3 uses per purchase, two purchases give 6 and five uses
    // leave 1.
    for (int i = 0; i < 2 * uses - 1; ++i) paste.OnUse();
    EXPECT_TRUE(paste.IsPurchased()) << "one use left";
    paste.OnUse();
    EXPECT_FALSE(paste.IsPurchased()) << "the last use is gone";
    EXPECT_TRUE(paste.CanPurchaseMultiple());
    paste.OnUse();
    EXPECT_EQ(paste.quantity(), 0) << "never below 0";
    // The setter clamps too, so a negative count is stored as 0.
    paste.quantity(-3);
    EXPECT_EQ(paste.quantity(), 0);

    // With the flag off, the answer depends on the stock: uses left from the purchase below block
    // another one.
    paste.canPurchaseMultiple = false;
    paste.Purchase(0);
    EXPECT_FALSE(paste.CanPurchaseMultiple()) << "only bought again once used up";
    wallet.SetBalance(engine::WalletStore::COINS, 1000);
    // Level 99 and 1000 coins rule out the early price and a lack of coins, so the refusal comes
    // from the uses still left.
    EXPECT_FALSE(CoinPurchase::Buy(paste, 99));
    EXPECT_EQ(paste.quantity(), uses);
    EXPECT_EQ(wallet.Balance(), 1000);
}

TEST_F(ItemsFixture, AnItemTheCatalogueDoesNotHoldIsNeverSoldNorShownNorFree) {
    wallet.SetBalance(engine::WalletStore::COINS, 1000);
    engine::GameObject& look = rt.Create("Look");
    for (bool consumable : {false, true}) {
        SCOPED_TRACE(consumable ? "consumable" : "non-consumable");
        engine::GameObject& object = rt.Create("Golden Brush");
        PurchaseableObject& item = consumable ? static_cast<PurchaseableObject&>(object.AddComponent<ConsumableObject>())
                                              : object.AddComponent<NonConsumableObject>();
        item.Name = "Golden Brush";
        item.visiblePart = &look;
        EXPECT_FALSE(item.IsForSale());
        EXPECT_EQ(item.Price(), 0);
        // -1 means no unlock level. A catalogue item without one gives the same answer, as the
        // last check shows, so -1 alone does not tell that an item is unknown.
        EXPECT_EQ(item.GetUnlockLevel(), -1);
        EXPECT_FALSE(CoinPurchase::Buy(item, 10));
        item.Purchase();
        // An explicit price of 0 grants a catalogue item, which makes this the call most likely to
        // let an unknown one through.
        item.Purchase(0);
        EXPECT_FALSE(item.IsPurchased()) << "not even for nothing";
        item.Show();
        EXPECT_FALSE(look.ActiveSelf());
        // Show() has switched the shared object off. Without switching it on again, the second
        // pass would succeed even if Show() did nothing.
        look.SetActive(true);
    }
    EXPECT_EQ(wallet.Balance(), 1000);
    EXPECT_TRUE(wallet.OwnedItems().empty());
    EXPECT_EQ(Make<NonConsumableObject>(FREE_BRUSH).GetUnlockLevel(), -1) << "in the catalogue, no level set";
}

TEST_F(ItemsFixture, SelectingRecordsItAndSendsTheActivityEvent) {
    // The downcast relies on Install handing back the sink just passed to it.
    auto& sink = static_cast<engine::RecordingAnalyticsSink&>(
        engine::AnalyticsSink::Install(rt.runtime, std::make_unique<engine::RecordingAnalyticsSink>()));
    NonConsumableObject& brush = Make<NonConsumableObject>(BRUSH);
    int selected = 0;
    brush.ActionOnSelected.Subscribe([&] { ++selected; });
    brush.OnSelected();
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(PlayerInfoData::Instance().ItemInfoManager.itemSelected.size(), 1u);
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].name, "Activity");
    // The event carries the current scene's name as its parameter name and the item id as its
    // value.
    EXPECT_EQ(sink.sent[0].parameterName, rt.Scene().Name());
    EXPECT_EQ(sink.sent[0].parameterValue, BRUSH);
}

TEST_F(ItemsFixture, EveryRowOfTheCoinEconomyThatExistsChangesTheBalanceAsItSays) {
    struct Row {
        const char* where;
        std::function<void()> act;
        int change;
    };
    // Must cover the dearest row, the paste at twice its price.
    const int start = 500;
    const int brushLevel = LevelOf(BRUSH);
    const Row rows[] = {
        {"buying an item at its level", [&] { CoinPurchase::Buy(Make<NonConsumableObject>(BRUSH), brushLevel); }, -PriceOf(BRUSH)},
        {"buying an item early", [&] { CoinPurchase::Buy(Make<ConsumableObject>(PASTE), LevelOf(PASTE) - 1); }, -2 * PriceOf(PASTE)},
        {"the default item of a collection", [&] { Make<NonConsumableObject>(FREE_BRUSH).Purchase(0); }, 0},
        {"completing an activity",
         [&] {
             // Progress of 1.0 completes the activity, and completion is what pays the coins.
             ActivityProgress& activity = rt.Create("Brushing").AddComponent<ActivityProgress>();
             activity.UpdateVal(1.0f);
         },
         ActivityProgress::COMPLETION_COINS},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        // The balance restarts for each row, but owned items carry over in the shared runtime, so
        // each buying row uses a different id.
        wallet.SetBalance(engine::WalletStore::COINS, start);
        row.act();
        EXPECT_EQ(wallet.Balance() - start, row.change);
    }
}

}  // namespace
