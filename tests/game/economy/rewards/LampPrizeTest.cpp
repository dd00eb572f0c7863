/*
 * Follows the lamp's prize from end to end: an ad becomes ready, the lamp appears, its offer
 * starts the video, and the end of the video opens the dispenser, where a picked card pays. The
 * steps are strictly ordered, and the wallet stays at zero until a card has been picked.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/RewardsView.h"
#include "game/scenes/home/LampSpot.h"
#include "game/world/AladdinLamp.h"

namespace {

using rewards_test::FakeAdManager;
using rewards_test::RewardsFixture;

struct LampPrizeFixture : RewardsFixture {
    FakeAdManager& ads = t.Create("Ads").AddComponent<FakeAdManager>();
    DispenserPanel& dispenser = RewardsView::BuildDispenser(canvas);
    AladdinLamp& lamp = LampSpot::Build(t.Scene());

    LampPrizeFixture() { t.Step(); }
};

TEST_F(LampPrizeFixture, TheLampStaysOutOfSightUntilAVideoCanBePlayed) {
    EXPECT_FALSE(lamp.IsShown());
    EXPECT_FALSE(lamp.visiblePart->ActiveSelf()) << "its picture, and the collider on it";
    ads.ready.Raise(true);
    EXPECT_TRUE(lamp.visiblePart->ActiveSelf());
    EXPECT_TRUE(lamp.shadow->ActiveSelf());
}

TEST_F(LampPrizeFixture, WatchingTheLampsVideoOpensTheDispenserAndThePickedCardPays) {
    ads.ready.Raise(true);
    lamp.OnClick();
    DialogBox* offer = TopDialog();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Headlines(), (std::vector<std::string>{"Dialog_WatchAndWinCoins"}));
    offer->Button1->Click();
    EXPECT_TRUE(ads.lastPreferredReward);
    EXPECT_FALSE(lamp.IsShown());
    EXPECT_FALSE(dispenser.IsOpen()) << "not while the ad shows";
    // The ad ends on its third frame, so with framesShowing at 3 these four steps include one
    // spare.
    t.Step(ads.framesShowing + 1);
    ASSERT_TRUE(dispenser.IsOpen());
    EXPECT_EQ(Wallet().Balance(), 0);

    DispenserButton& card = *dispenser.buttons[1];
    card.btn->Click();
    // The reveal takes 0.5 + 3 * 0.75 + 1.0 = 3.75 seconds, so the claim dialog is up after four.
    t.StepSeconds(4.0);
    DialogBox* claim = TopDialog();
    ASSERT_NE(claim, nullptr);
    claim->Button1->Click();
    t.StepSeconds(0.5);
    EXPECT_EQ(Wallet().Balance(), card.value);
    EXPECT_EQ(CoinLines(), (std::vector<int>{card.value}));
    EXPECT_FALSE(dispenser.IsOpen());
}

}  // namespace
