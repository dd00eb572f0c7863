#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "RewardsFixture.h"
#include "engine/storage/Database.h"
#include "engine/storage/Storage.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/RewardsView.h"

namespace {

using rewards_test::RewardsFixture;

struct DispenserFixture : RewardsFixture {
    DispenserPanel& dispenser = RewardsView::BuildDispenser(canvas);

    DispenserFixture() { t.Step(); }

    std::vector<int> Dealt() const {
        std::vector<int> values;
        for (const auto& card : dispenser.buttons) values.push_back(card->value);
        return values;
    }
    void PickAndClaim(int card) {
        dispenser.buttons[card]->btn->Click();
        t.StepSeconds(4.0);
        if (DialogBox* claim = TopDialog()) claim->Button1->Click();
        t.StepSeconds(0.3);
    }
    static float FaceAlpha(const DispenserButton& card) { return card.rewardGroup->Alpha(); }
    static float FaceScale(const DispenserButton& card) { return card.rewardGroup->HostTransform().LocalScale().x; }
};

TEST_F(DispenserFixture, DealsTheFourAmountsFaceDownInANewOrderEachTime) {
    ASSERT_EQ(dispenser.buttons.size(), 4u);
    std::set<std::vector<int>> orders;
    for (int opening = 0; opening < 240; ++opening) {
        dispenser.OpenPanel();
        std::vector<int> dealt = Dealt();
        orders.insert(dealt);
        std::sort(dealt.begin(), dealt.end());
        ASSERT_EQ(dealt, (std::vector<int>{25, 35, 45, 50})) << "opening " << opening;
        PickAndClaim(0);
    }
    // Every order of the four can come up.
    EXPECT_EQ(orders.size(), 24u);
    dispenser.OpenPanel();
    EXPECT_TRUE(dispenser.IsOpen());
    EXPECT_TRUE(dispenser.pickOneText->ActiveSelf());
    EXPECT_FALSE(dispenser.coinsWonText->Host().ActiveSelf());
    for (const auto& card : dispenser.buttons) {
        EXPECT_EQ(FaceAlpha(*card), 0.0f);
        EXPECT_TRUE(card->btn->IsInteractable());
        EXPECT_TRUE(card->IsIdling());
    }
}

// Whichever card is picked: every card turns over, the picked one's amount is won, and it is
// paid once, as the claim dialog shows it (a game ended with the dialog up keeps it).
TEST_F(DispenserFixture, EachCardPaysItsOwnAmountOnceAfterTheReveal) {
    for (int picked = 0; picked < 4; ++picked) {
        SCOPED_TRACE(picked);
        const int before = Wallet().Balance();
        dispenser.OpenPanel();
        DispenserButton& card = *dispenser.buttons[picked];
        const int value = card.value;
        card.btn->Click();
        // A second tap while the cards turn does nothing.
        dispenser.buttons[(picked + 1) % 4]->btn->Click();
        t.StepSeconds(0.1);
        EXPECT_FALSE(dispenser.pickOneText->ActiveSelf());
        EXPECT_EQ(TopDialog(), nullptr);

        // 0.5 s after the winner, 0.75 s after each of the three others, then the 1 s pop.
        t.StepSeconds(0.5 + 3 * 0.75 + 1.0);
        for (const auto& each : dispenser.buttons) {
            EXPECT_FLOAT_EQ(FaceAlpha(*each), 1.0f);
            EXPECT_FLOAT_EQ(FaceScale(*each), each.Get() == &card ? 1.0f : 0.5f);
            EXPECT_FALSE(each->IsIdling());
        }
        EXPECT_EQ(dispenser.coinsWonText->args, (std::vector<std::string>{std::to_string(value)}));
        EXPECT_EQ(Wallet().Balance(), before + value) << "paid with the claim dialog";

        DialogBox* claim = TopDialog();
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(Headlines().back(), "Dialog_ClaimCoinsAmount");
        EXPECT_EQ(claim->headlineText->args, (std::vector<std::string>{std::to_string(value)}));
        claim->Button1->Click();
        claim->Button1->Click();
        t.StepSeconds(1.0);
        EXPECT_EQ(Wallet().Balance(), before + value);
        EXPECT_EQ(CoinLines().back(), before + value);
        EXPECT_FALSE(dispenser.IsOpen());
    }
    EXPECT_EQ(CoinLines().size(), 4u);
}

TEST_F(DispenserFixture, TheBackKeyCannotThrowAwayAPrizeTheChildWatchedAVideoFor) {
    dispenser.OpenPanel();
    const std::vector<int> dealt = Dealt();
    PanelManager::Instance()->RemoveLastPanel();
    EXPECT_TRUE(dispenser.IsOpen()) << "before a card is picked";
    dispenser.OpenPanel();
    EXPECT_EQ(Dealt(), dealt) << "opened again, the cards stay";
    dispenser.buttons[2]->btn->Click();
    t.StepSeconds(1.0);
    PanelManager::Instance()->RemoveLastPanel();
    EXPECT_TRUE(dispenser.IsOpen()) << "while the cards turn";
    t.StepSeconds(3.0);
    // On the claim dialog the back key answers it: the coins are paid and the dispenser closes.
    PanelManager::Instance()->RemoveLastPanel();
    t.StepSeconds(0.5);
    EXPECT_EQ(Wallet().Balance(), dispenser.buttons[2]->value);
    EXPECT_FALSE(dispenser.IsOpen());
}

// A prize the save refuses (a full disk) is not lost: the claim tries again, and a dispenser
// still owing it offers the same prize at its next opening instead of a new deal.
TEST_F(DispenserFixture, APrizeTheSaveRefusesIsOfferedAgainAtTheNextOpening) {
    engine::Database& database = engine::Storage::For(t.runtime).GetDatabase();
    Wallet();
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 1"));
    dispenser.OpenPanel();
    const int value = dispenser.buttons[1]->value;
    PickAndClaim(1);
    EXPECT_EQ(Wallet().Balance(), 0);
    EXPECT_FALSE(dispenser.IsOpen()) << "the child is not held in the dispenser";

    ASSERT_TRUE(database.Exec("PRAGMA query_only = 0"));
    dispenser.OpenPanel();
    t.Step();
    DialogBox* claim = TopDialog();
    ASSERT_NE(claim, nullptr) << "the prize is offered again";
    EXPECT_EQ(claim->headlineText->args, (std::vector<std::string>{std::to_string(value)}));
    claim->Button1->Click();
    t.StepSeconds(0.5);
    EXPECT_EQ(Wallet().Balance(), value);
    EXPECT_FALSE(dispenser.IsOpen());
}

}  // namespace
