/*
 * Drives the break card, the rewarded clip and the house promotion on a bare runtime, with no game
 * installed. Each test hands a callback to a Show method, moves the clock with StepSeconds, taps
 * buttons, and then looks at how often and with what value the callback ran. The rule behind the
 * tests is that one request gets one answer, even when the screen it asks for does not exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "engine/ui/Button.h"
#include "game/ads/screens/AdScreens.h"
#include "game/ads/screens/AdScreensView.h"

namespace {

struct AdScreensFixture : ::testing::Test {
    test::TestRuntime rt;
    // Member order matters: rt must exist before Build uses its scene, and card and clip below
    // refer into the screens built here.
    AdScreens& screens = AdScreensView::Build(rt.Scene(), nullptr);
    BreakCard& card = *screens.breakCard;
    RewardedClip& clip = *screens.rewardedClip;

    engine::GameObject& CloseButtonOf(engine::GameObject& panel) { return *panel.FindChild("CloseButton"); }
    /// A tap on the card's close button, as a finger would (nothing happens while it is hidden).
    void TapCardClose() {
        engine::GameObject& close = *card.closeButton;
        if (close.ActiveInHierarchy()) close.GetComponent<engine::Button>()->Click();
    }
};

TEST_F(AdScreensFixture, BreakCardCountsDownAndOnlyThenOffersItsCloseButton) {
    int closed = 0;
    screens.ShowBreakCard([&] { ++closed; });
    ASSERT_TRUE(card.IsOpen());
    EXPECT_TRUE(card.stage->ActiveSelf()) << "the boy shows with the card";
    struct Step {
        double at;  // seconds since shown
        const char* shown;
    };
    // The expected texts fit a count from 5 that is rounded up: at 1.1 s 3.9 s remain and "4"
    // shows, at 4.9 s the last 0.1 s still shows "1".
    const Step steps[] = {{0.1, "5"}, {0.9, "5"}, {1.1, "4"}, {3.0, "2"}, {4.9, "1"}};
    double now = 0.0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // The rows give times since opening, so only the difference to the row before is stepped:
        // 0.1, 0.8, 0.2, 1.9 and 1.9 s.
        rt.StepSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(card.countdownText->text, step.shown);
        EXPECT_TRUE(card.countdownBadge->ActiveSelf());
        EXPECT_FALSE(card.closeButton->ActiveSelf());
        TapCardClose();
        card.ClosePanel();  // the back key
        EXPECT_TRUE(card.IsOpen()) << "nothing closes the card before its countdown ends";
    }
    // now is 4.9 here, so this steps over what is left of the countdown and 0.05 s beyond it.
    rt.StepSeconds(BreakCard::COUNTDOWN_SECONDS - now + 0.05);
    EXPECT_FALSE(card.countdownBadge->ActiveSelf());
    EXPECT_TRUE(card.closeButton->ActiveSelf());
    EXPECT_EQ(closed, 0) << "it waits for the tap";
    TapCardClose();
    EXPECT_FALSE(card.IsOpen());
    EXPECT_FALSE(card.stage->ActiveSelf());
    // Closing a card that is already closed must not run the callback again; the three frames give
    // a late second call time to show up.
    card.Close();
    rt.Step(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdScreensFixture, BreakCardShownAgainStartsAFreshCountdown) {
    int closed = 0;
    screens.ShowBreakCard([&] { ++closed; });
    rt.StepSeconds(BreakCard::COUNTDOWN_SECONDS + 0.1);
    TapCardClose();
    screens.ShowBreakCard([&] { ++closed; });
    // No frame has run since the second request, so the hidden button and the full count must be
    // set by showing the card, not by a later update.
    EXPECT_FALSE(card.closeButton->ActiveSelf());
    EXPECT_EQ(card.countdownText->text, "5");
    rt.StepSeconds(BreakCard::COUNTDOWN_SECONDS + 0.1);
    TapCardClose();
    EXPECT_EQ(closed, 2);
}

TEST_F(AdScreensFixture, RewardedClipCountsAsWatchedOnlyWhenItPlaysToItsEnd) {
    struct Case {
        const char* name;
        double cutAt;  // negative: never cut
        bool watched;
    };
    // The middle row stops 0.1 s before the end and still counts as not watched: there is no
    // allowance for a clip that is almost finished.
    const Case cases[] = {{"cut short by the close button", 6.0, false},
                          {"cut at its last moment", RewardedClip::CLIP_SECONDS - 0.1, false},
                          {"played to its end", -1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> results;
        screens.ShowRewardedClip([&](bool watched) { results.push_back(watched); });
        if (c.cutAt >= 0) {
            rt.StepSeconds(c.cutAt);
            EXPECT_TRUE(clip.IsOpen());
            CloseButtonOf(*clip.panel).GetComponent<engine::Button>()->Click();
        } else {
            rt.StepSeconds(RewardedClip::CLIP_SECONDS / 2);
            // The tolerance leaves room for frames that do not land exactly on the halfway point.
            EXPECT_NEAR(clip.progressFill->FillAmount(), 0.5f, 0.02f);
            rt.StepSeconds(RewardedClip::CLIP_SECONDS / 2 + 0.05);
        }
        EXPECT_FALSE(clip.IsOpen());
        rt.StepSeconds(1.0);
        // Comparing the whole list checks the number of answers and their value together; the
        // second stepped before it would let an extra answer arrive.
        EXPECT_EQ(results, std::vector<bool>{c.watched}) << "one ending, once";
    }
}

TEST_F(AdScreensFixture, ScreensThatAreMissingCloseTheirRequestAtOnce) {
    engine::GameObject& bare = rt.Create("BareScreens");
    // Added by hand and not through AdScreensView::Build, so this component has no screens to
    // show.
    AdScreens& none = bare.AddComponent<AdScreens>();
    int closed = 0;
    std::vector<bool> watched;
    none.ShowBreakCard([&] { ++closed; });
    none.ShowRewardedClip([&](bool w) { watched.push_back(w); });
    none.ShowHousePromotion([&] { ++closed; });
    // The break card and the house promotion share this counter, one call each; both have answered
    // although no frame was stepped.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(watched, std::vector<bool>{false}) << "nothing was watched, so nothing is earned";
    EXPECT_FALSE(none.HousePromotionReady());
}

}  // namespace
