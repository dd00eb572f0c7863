/*
 * Follows collected coins from the score into the wallet through the claim panel that opens on
 * coming home. ClaimRun adds that panel and a fake ad manager to the shared bonus world, and each
 * test sets a score, raises the homecoming and takes one of the ways out. The score stays in place
 * until the coins are paid, and the tests check score and wallet together to show that nothing is
 * lost or paid twice. The last test reopens one save folder in several runs to check the same
 * across restarts.
 */
#include <gtest/gtest.h>

#include "BonusWorld.h"
#include "game/economy/bonuses/ClaimBonusDialogBox.h"
#include "game/economy/bonuses/ClaimBonusView.h"
#include "game/foundation/CoinCollector.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/parents/ParentSettings.h"
#include "game/ui/parents/VideosForCoins.h"

using namespace std::chrono_literals;

namespace {
// A fixed moment well away from midnight UTC, so the count of today's videos stays within one day.
const UtcTime NOW = std::chrono::sys_days(std::chrono::year(2026) / 12 / 20) + 17h;

/// A run with the claim panel in the dialogs' layer and an ad manager.
struct ClaimRun : test::BonusRun {
    ClaimRun(const std::filesystem::path& save, const UtcTime& now, bool adReady) : BonusRun(save, now) {
        t.runtime.Provide<IInterstitials>(ads);
        claim = &ClaimBonusView::Build(dialogs->Host());
        t.Step();
        // Readiness is raised after the panel is built and stepped, so that the panel can already
        // be listening for it.
        ads.ready.Raise(adReady);
    }
    void ComeHome() {
        // The event stands in for the arrival home, so no scene has to be loaded.
        MySceneManager::StartScene().Raise();
        t.Step();
    }
    /// The score the panel shows, or nothing when it is closed.
    std::optional<std::string> Shown() const {
        // A closed panel gives nullopt rather than an empty string, so the tests can tell closed
        // from open without a score.
        if (!claim->IsOpen()) return std::nullopt;
        return claim->message->args.at(0);
    }

    test::FakeAds ads;
    ClaimBonusDialogBox* claim = nullptr;
};
}  // namespace

TEST(ClaimBonus, EveryWayOfTakingTheCoinsPaysThemOnceAndOnlyAVideoDoublesThem) {
    enum class Way { Claim, BackKey, Video, VideoNotReady };
    struct Case {
        const char* name;
        Way way;
        // Wallet balance expected at the end, starting from 0 with a score of 30.
        int coins;
    };
    const Case cases[] = {
        {"claimed", Way::Claim, 30},
        {"closed with the back key", Way::BackKey, 30},
        {"after a video", Way::Video, 60},
        {"no video to watch", Way::VideoNotReady, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save folder per case, so that neither score nor balance carries over.
        test::TempDir save("claim");
        UtcTime now = NOW;
        ClaimRun run(save, now, c.way != Way::VideoNotReady);
        CoinCollector::UpdateScore(30);
        run.ComeHome();
        ASSERT_EQ(run.Shown(), "30");
        switch (c.way) {
            case Way::Claim: run.claim->OnClaimClicked(); break;
            // Takes the panel off the stack without its claim button; the coins must be paid all
            // the same.
            case Way::BackKey: run.panels->RemoveLastPanel(); break;
            case Way::Video:
                run.claim->OnWatchClicked();
                EXPECT_EQ(run.ads.preferVideo, std::vector<bool>{true});
                EXPECT_EQ(run.Shown(), "30") << "open while the video plays";
                // Runs the callback the ad manager has held since the watch click. Up to here the
                // video counts as playing.
                run.ads.FinishAd();
                EXPECT_FALSE(run.claim->IsOpen());
                ASSERT_EQ(run.TopHeadline(), "Dialog_CongratsDoubledCoins");
                EXPECT_EQ(run.Coins(), 0) << "paid by the dialog's button";
                EXPECT_EQ(CoinCollector::GetScore(), 30) << "kept until paid";
                ASSERT_TRUE(run.Accept());
                break;
            case Way::VideoNotReady:
                run.claim->OnWatchClicked();
                // With no video ready, none is even requested, and the panel stays open behind the
                // dialog.
                EXPECT_TRUE(run.ads.preferVideo.empty());
                ASSERT_EQ(run.TopHeadline(), "Dialog_PleaseConnectToInternet");
                ASSERT_TRUE(run.Accept());
                EXPECT_EQ(run.Shown(), "30") << "the claim waits with its coins";
                run.claim->OnClaimClicked();
                break;
        }
        EXPECT_EQ(run.Coins(), c.coins);
        EXPECT_EQ(CoinCollector::GetScore(), 0);
        EXPECT_EQ(run.TopDialog(), nullptr);
        // A second homecoming would pay again if the score had not been cleared by the first
        // claim.
        run.ComeHome();
        EXPECT_EQ(run.Shown(), std::nullopt) << "nothing left to claim";
        EXPECT_EQ(run.Coins(), c.coins);
    }
}

// Twice the coins for a video is a video for coins: it keeps to the parents' daily limit, as
// the lamp and the free-coins video do. Off (0), the claim offers no video; spent, the boy says
// come back tomorrow and the claim waits with its plain coins.
TEST(ClaimBonus, TheDoublingVideoKeepsToTheParentsDailyLimit) {
    struct Case {
        const char* name;
        int limit;
        int watchedBefore;
        // Whether the watch button is visible, which differs from whether a video plays: with the
        // limit spent it is offered but refused.
        bool offered;
        bool played;
    };
    const Case cases[] = {
        {"videos for coins off", 0, 0, false, false},
        {"today's videos spent", 2, 2, true, false},
        {"one left today", 2, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir save("claim-limit");
        UtcTime now = NOW;
        ClaimRun run(save, now, true);
        // Limit and earlier videos are set before coming home, because the panel's buttons are
        // checked as soon as it opens.
        ParentSettings::VideosForCoinsPerDay(c.limit);
        for (int i = 0; i < c.watchedBefore; ++i) VideosForCoins::CountOne();
        CoinCollector::UpdateScore(30);
        run.ComeHome();
        ASSERT_EQ(run.Shown(), "30");
        ASSERT_NE(run.claim->watchButton.Get(), nullptr);
        EXPECT_EQ(run.claim->watchButton->ActiveSelf(), c.offered);
        // Compared as an equivalence, so it also fails if the claim button stays centred beside a
        // visible watch button.
        EXPECT_EQ(run.claim->claimButton->anchoredPosition.x == 0.0f, !c.offered) << "alone, the claim button stands in the middle";
        // Called directly even when the button is hidden: the handler must respect the limit by
        // itself.
        run.claim->OnWatchClicked();
        EXPECT_EQ(run.ads.preferVideo.size(), c.played ? 1u : 0u);
        if (c.played) {
            run.ads.FinishAd();
            ASSERT_TRUE(run.Accept());
            EXPECT_EQ(run.Coins(), 60);
            // One watched before plus this one makes 2, which uses up the limit.
            EXPECT_EQ(VideosForCoins::WatchedToday(), c.watchedBefore + 1) << "the clip is counted";
            continue;
        }
        if (c.offered) {
            EXPECT_EQ(run.TopHeadline(), "Videos_ComeBackTomorrow");
            ASSERT_TRUE(run.Accept());
        }
        EXPECT_EQ(run.Shown(), "30") << "the claim waits with its coins";
        run.claim->OnClaimClicked();
        EXPECT_EQ(run.Coins(), 30);
        EXPECT_EQ(VideosForCoins::WatchedToday(), c.watchedBefore);
    }
}

TEST(ClaimBonus, NoCoinsCollectedOpensNothing) {
    test::TempDir save("claim-none");
    UtcTime now = NOW;
    ClaimRun run(save, now, true);
    // Both scores share one run. The negative one must not open the panel or take coins from the
    // wallet.
    for (int score : {0, -5}) {
        SCOPED_TRACE(score);
        CoinCollector::UpdateScore(score);
        run.ComeHome();
        EXPECT_EQ(run.Shown(), std::nullopt);
        EXPECT_EQ(run.Coins(), 0);
    }
}

// Four runs share one folder, each ending at a different point. The first three sit in their own
// blocks, so each is destroyed before the next opens the save.
TEST(ClaimBonus, CoinsNotYetClaimedSurviveTheGameEndingAtAnyPoint) {
    test::TempDir save("claim-kept");
    UtcTime now = NOW;
    {
        ClaimRun run(save, now, true);
        CoinCollector::UpdateScore(25);
        // Killed once the autosave had its chance, without the quit path.
        run.t.StepSeconds(2.5);
    }
    {
        ClaimRun run(save, now, true);
        run.ComeHome();
        EXPECT_EQ(run.Shown(), "25");
        run.Quit();
    }
    {
        ClaimRun run(save, now, true);
        run.ComeHome();
        EXPECT_EQ(run.Shown(), "25") << "quit with the claim open";
        run.claim->OnWatchClicked();
        // The video is over and the doubled coins are announced, but the dialog's button is not
        // pressed, so nothing has been paid when the game quits.
        run.ads.FinishAd();
        ASSERT_EQ(run.TopHeadline(), "Dialog_CongratsDoubledCoins");
        run.Quit();
    }
    ClaimRun run(save, now, true);
    run.ComeHome();
    EXPECT_EQ(run.Shown(), "25") << "quit before the doubled coins were taken: the plain ones are offered again";
    run.claim->OnClaimClicked();
    // Exactly 25 also shows that none of the earlier runs paid: a doubled payment that slipped
    // through would have left 75.
    EXPECT_EQ(run.Coins(), 25);
}
