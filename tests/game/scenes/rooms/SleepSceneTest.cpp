#include <gtest/gtest.h>

#include "game/scenes/rooms/BedroomFixture.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// Off, he yawns and sleeps and the bar fills in about 15 s of sleep; on again, he wakes and
// the bar holds; off once more, it goes on from there.
TEST(Sleep, TheLightOffFillsHisSleepAndTheLightOnStopsIt) {
    test::Bedroom b;
    ASSERT_NE(b.boy, nullptr);
    ASSERT_TRUE(b.LightOn());
    b.t.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(b.Sleep(), 0.0f) << "awake in the light, nothing fills";
    b.Press();
    EXPECT_FALSE(b.LightOn());
    EXPECT_TRUE(b.t.Scene().Find("Darkness")->ActiveSelf());
    b.t.StepSeconds(4.0);
    ASSERT_TRUE(b.Asleep());
    const float early = b.Sleep();
    EXPECT_GT(early, 0.0f);
    b.Press();
    EXPECT_FALSE(b.t.Scene().Find("Darkness")->ActiveSelf());
    b.t.StepSeconds(2.0);
    EXPECT_FALSE(b.Asleep());
    const float woken = b.Sleep();
    EXPECT_NEAR(woken, early, 0.01f) << "awake, the bar holds";
    b.Press();
    b.t.StepSeconds(25.0);
    EXPECT_FLOAT_EQ(b.Sleep(), 1.0f);
    EXPECT_FLOAT_EQ(b.boy->PlayerAnimator->GetFloat("Sleep"), 1.0f);
}

// The offer to wake him for a video shows only in the dark while sleep is still to go: it goes
// away when his sleep fills up, and it never shows when he comes in already rested.
TEST(Sleep, TheWakeUpOfferShowsInTheDarkUntilHisSleepIsFull) {
    {
        test::Bedroom b;
        EXPECT_FALSE(b.OfferShown()) << "the light is on";
        b.Press();
        EXPECT_TRUE(b.OfferShown());
        b.t.StepSeconds(25.0);
        ASSERT_FLOAT_EQ(b.Sleep(), 1.0f);
        EXPECT_FALSE(b.OfferShown()) << "slept enough: nothing left to give";
    }
    test::Bedroom rested(1.0f);
    rested.Press();
    EXPECT_FALSE(rested.LightOn());
    EXPECT_FALSE(rested.OfferShown());
}

// Asked, then the clip: only once it has closed is his sleep full, and the light comes on as
// if the child pressed the switch (the room lights up, he wakes).
TEST(Sleep, TheVideoWakesHimAtOnceOnceItHasClosed) {
    test::Bedroom b;
    b.Press();
    b.t.StepSeconds(4.0);
    ASSERT_TRUE(b.Asleep());
    b.boy->sleepWatchVideo->OnClick();
    b.t.Step(5);
    auto* ask = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->headlineText->key, "Dialog_WakeUpNow");
    ask->Button1->Click();
    b.t.Step(5);
    ASSERT_EQ(b.ads.shown, 1);
    EXPECT_FALSE(b.OfferShown()) << "hidden while the clip plays";
    EXPECT_LT(b.Sleep(), 1.0f) << "nothing before the clip closes";
    b.ads.close();
    EXPECT_FLOAT_EQ(b.Sleep(), 1.0f);
    EXPECT_TRUE(b.LightOn());
    EXPECT_FALSE(b.t.Scene().Find("Darkness")->ActiveSelf());
    b.t.StepSeconds(2.0);
    EXPECT_FALSE(b.Asleep());
    EXPECT_FALSE(b.OfferShown());
}

// The hand points at the switch a second after he comes in, and once more, only once, when
// his sleep is full.
TEST(Sleep, TheHandPointsAtTheSwitchAtTheStartAndOnceWhenSleepIsFull) {
    test::Bedroom b;
    b.t.StepSeconds(0.5);
    EXPECT_FALSE(b.HandShown());
    b.t.StepSeconds(0.6);
    EXPECT_TRUE(b.HandShown());
    b.Press();
    EXPECT_FALSE(b.HandShown()) << "pressed: the hand goes";
    b.t.StepSeconds(25.0);
    EXPECT_TRUE(b.HandShown()) << "rested: time to switch the light on";
    HelperManager::Instance()->HideHelper();
    b.boy->UpdateFillValue(0.1f, true);
    b.t.Step();
    EXPECT_FALSE(b.HandShown()) << "once a visit";
}

}  // namespace
