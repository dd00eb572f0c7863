/*
 * Checks the coin counter against the wallet it follows. The fixture funds the wallet, builds the
 * counter and runs one frame; the tests then change the balance and step frame by frame, comparing
 * the counter's own number and its drawn text with the new balance. The rest covers the counter's
 * move to another rectangle and back, and the tap that opens the coins panel.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "game/economy/rewards/CoinsButton.h"
#include "game/economy/rewards/RewardsView.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/ui/UiBuild.h"

namespace {

using rewards_test::RewardsFixture;

struct CoinsButtonPanelSpy : engine::Object, ICoinsPanel {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

struct CoinCounterFixture : RewardsFixture {
    static constexpr int START = 100;
    CoinsButton* counter = nullptr;

    CoinCounterFixture() {
        // Funded before the counter is built, so the starting balance is there to be shown at once
        // and not counted up to.
        Wallet().AddFunds(START);
        counter = &RewardsView::BuildCoinCounter(canvas);
        t.Step();
    }
    // Reads the drawn text, not the counter's number, so a label that lags behind is caught; stoi
    // throws if the text does not start with a number.
    int Shown() const { return std::stoi(counter->text->GetText()); }
    bool CoinFlying() const { return counter->coinReward->IsAnimating(); }
};

TEST_F(CoinCounterFixture, ShowsTheBalanceAtOnceWhenItStarts) {
    EXPECT_EQ(counter->CurrentCoins(), START);
    EXPECT_EQ(Shown(), START);
    EXPECT_FALSE(CoinFlying());
}

// Credits count up with coins flying in, debits count down without; either way the count
// reaches the new balance within the transition time, never passing it.
TEST_F(CoinCounterFixture, CountsToEveryNewBalanceWithinItsTransitionTime) {
    struct Case {
        const char* name;
        int change;
        bool flies;
    };
    // The cases run on one wallet and build on each other: 100, 1000, 300, 305, 300. Putting the
    // big debit first would ask for 700 out of 100.
    const Case cases[] = {{"a big credit", 900, true}, {"a big debit", -700, false}, {"a small credit", 5, true}, {"a small debit", -5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int from = Wallet().Balance();
        const int to = from + c.change;
        Wallet().AddFunds(c.change);
        bool flew = false;
        bool overshot = false;
        const int flightsBefore = counter->coinReward->Flights();
        const double until = t.runtime.GetTime().TimeSinceStart() + counter->transitionTime;
        // Ends at the target or when the transition time is up, so a count that is too slow fails
        // the first check after the loop.
        while (t.runtime.GetTime().TimeSinceStart() < until && counter->CurrentCoins() != to) {
            t.Step();
            flew = flew || CoinFlying();
            overshot = overshot || (c.change > 0 ? Shown() > to : Shown() < to);
        }
        EXPECT_EQ(counter->CurrentCoins(), to);
        EXPECT_EQ(Shown(), to);
        EXPECT_EQ(flew, c.flies);
        EXPECT_FALSE(overshot);
        t.Step(3);
        EXPECT_FALSE(CoinFlying()) << "the coin stops once the count is there";
        EXPECT_EQ(counter->coinReward->Flights() > flightsBefore, c.flies);
    }
}

TEST_F(CoinCounterFixture, ABigCreditCountsRatherThanJumps) {
    Wallet().AddFunds(1000);
    t.Step(10);
    EXPECT_GT(Shown(), START);
    EXPECT_LT(Shown(), START + 1000);
}

TEST_F(CoinCounterFixture, MovesToTheRectangleItIsShownAtAndBackHome) {
    engine::RectTransform& spot = UiBuild::Element(canvas, "PanelSpot", {0.0f, 1.0f}, {230, 90}, {200, -80});
    engine::RectTransform* home = counter->baseParent.Get();
    engine::Transform& counterTransform = counter->coinButton->HostTransform();
    counter->Show(&spot);
    EXPECT_EQ(counterTransform.Parent(), &spot.HostTransform());
    EXPECT_EQ(counter->coinButton->anchoredPosition, glm::vec2(0.0f));
    // Switched off by hand to show that going home also switches the button back on.
    counter->coinButton->Host().SetActive(false);
    counter->Show(nullptr);
    EXPECT_EQ(counterTransform.Parent(), &home->HostTransform());
    EXPECT_TRUE(counter->coinButton->Host().ActiveSelf());
}

TEST_F(CoinCounterFixture, TappingItOpensTheCoinsPanel) {
    CoinsButtonPanelSpy panel;
    t.runtime.Provide<ICoinsPanel>(panel);
    counter->coinButton->Host().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(panel.opened, 1);
}

}  // namespace
