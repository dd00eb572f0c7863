/*
 * Checks the coins given at home: the gift of the first run and the daily bonus, with the home
 * character frozen while a gift's dialog is open. Visits plays several runs over one save folder,
 * each with its own time, so a run sees what earlier ones accepted or left open. A visit installs
 * the rewards, raises the start scene event, lets the test look and act, and then quits, which
 * writes the save. The daily bonus tests accept the first-run gift in an opening visit, and that
 * visit also starts the wait for the bonus.
 */
#include <gtest/gtest.h>

#include "BonusWorld.h"
#include "game/economy/FirstSessionInit.h"
#include "game/economy/bonuses/BonusCheer.h"
#include "game/economy/bonuses/BonusRewards.h"
#include "game/economy/bonuses/DailyBonus.h"
#include "game/economy/bonuses/InitialCoinsGiveaway.h"
#include "game/foundation/LocalStorage.h"
#include "game/ui/flow/MySceneManager.h"

using namespace std::chrono_literals;

namespace {
// The tests give their times as offsets from this fixed moment, so the limit of a day can be met
// to the second.
const UtcTime INSTALL = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1) + 9h;

/// Runs of the game over one save, each arriving home once.
struct Visits {
    test::TempDir save{"gifts"};
    UtcTime now = INSTALL;

    /// A run at `at`: arrives home, lets `during` act, then quits through the game's quit path.
    template <class F>
    void Run(UtcTime at, F&& during) {
        // Set before the run is built, because the constructor hands the time to the run's clock.
        now = at;
        test::BonusRun run(save, now);
        // The rewards and FirstSessionInit have to be in place before the start scene event, on
        // which the gifts appear.
        BonusRewards::Install(run.t.runtime);
        run.t.Create("Services").AddComponent<FirstSessionInit>([](FirstSessionInit& f) { f.coinsImage = BonusCheer::COINS_PICTURE; });
        run.t.Step();
        MySceneManager::StartScene().Raise();
        during(run);
        // A failed ASSERT inside the callback only leaves the callback, so the quit still runs.
        run.Quit();
    }
};

// Returns void because the ASSERT macros need it, and takes a run so that it can also serve as a
// whole visit.
void AcceptTheFirstRunGift(test::BonusRun& run) {
    ASSERT_EQ(run.TopHeadline(), "Dialog_InitialCoinsGiveaway");
    ASSERT_TRUE(run.Accept());
}
}  // namespace

TEST(CoinGifts, TheFirstRunGiftIsOfferedUntilAcceptedAndThenNeverAgain) {
    Visits visits;
    visits.Run(INSTALL, [](test::BonusRun& run) {
        // This visit only looks. The dialog is still open at the quit, so nothing is paid and the
        // gift is not used up.
        EXPECT_EQ(run.TopHeadline(), "Dialog_InitialCoinsGiveaway");
        EXPECT_EQ(run.boy.animator, std::vector<bool>{false}) << "the boy waits behind the gift";
        EXPECT_EQ(run.Coins(), 0);
    });
    visits.Run(INSTALL + 1min, [](test::BonusRun& run) {
        AcceptTheFirstRunGift(run);
        EXPECT_EQ(run.Coins(), InitialCoinsGiveaway::COINS) << "a gift left open at a quit is offered again";
        EXPECT_EQ(run.boy.animator, (std::vector<bool>{false, true}));
        EXPECT_EQ(run.TopDialog(), nullptr);
    });
    visits.Run(INSTALL + 2min, [](test::BonusRun& run) {
        EXPECT_EQ(run.TopDialog(), nullptr) << "accepted once, never again";
        // The same pair as with a gift, although no dialog opens: he must end up released in
        // either case.
        EXPECT_EQ(run.boy.animator, (std::vector<bool>{false, true}));
        EXPECT_EQ(run.Coins(), InitialCoinsGiveaway::COINS);
    });
}

TEST(CoinGifts, TheGiftIsKeptClaimedWhenTheGameIsKilledRightAfter) {
    test::TempDir save("gift-kill");
    UtcTime now = INSTALL;
    {
        // Built without Visits, which would end with a quit. Here accepting the gift has to be
        // enough to save it.
        test::BonusRun run(save, now);
        InitialCoinsGiveaway().GiveReward();
        ASSERT_TRUE(run.Accept());
        // No quit: the process is gone.
    }
    test::BonusRun again(save, now);
    // An accepted gift reads false here, so do not take the name to mean that it was claimed.
    EXPECT_FALSE(InitialCoinsGiveaway().HasCompleted());
    EXPECT_EQ(again.Coins(), InitialCoinsGiveaway::COINS);
}

TEST(CoinGifts, TheDailyBonusComesADayAfterTheLastOfferEitherWayRoundTheClock) {
    struct Case {
        const char* name;
        // Offset from the first visit; a negative value is a clock set back.
        std::chrono::seconds later;
        bool due;
    };
    // A distance of 24 hours or more in either direction makes the bonus due, so -25h is due and
    // -23h is not.
    const Case cases[] = {
        {"a second short of a day", 24h - 1s, false},
        {"a whole day", 24h, true},
        {"25 hours", 25h, true},
        {"the clock set back 23 hours", -23h, false},
        {"the clock set back 25 hours", -25h, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visits visits;
        visits.Run(INSTALL, AcceptTheFirstRunGift);
        visits.Run(INSTALL + c.later, [&](test::BonusRun& run) {
            if (!c.due) {
                EXPECT_EQ(run.TopDialog(), nullptr);
                EXPECT_EQ(run.boy.animator, (std::vector<bool>{false, true}));
                return;
            }
            EXPECT_EQ(run.TopHeadline(), "Dialog_DailyBonusCoinsGiveaway");
            EXPECT_EQ(run.TopDialog()->icon->sprite, BonusCheer::COINS_PICTURE);
            ASSERT_TRUE(run.Accept());
            EXPECT_EQ(run.Coins(), InitialCoinsGiveaway::COINS + DailyBonus::COINS);
            // Accepting pays and brings up a reminder at once, so it takes two accepts before the
            // boy is released.
            EXPECT_EQ(run.TopHeadline(), "Dialog_DontForgetDailyBonus");
            EXPECT_EQ(run.boy.animator, std::vector<bool>{false}) << "still frozen behind the reminder";
            ASSERT_TRUE(run.Accept());
            EXPECT_EQ(run.boy.animator, (std::vector<bool>{false, true}));
        });
        if (!c.due) continue;
        // The next day counts from this offer, not from the install.
        visits.Run(INSTALL + c.later + 1h, [&](test::BonusRun& run) {
            // In the whole-day case this visit is 25 hours after the install but 1 hour after the
            // offer, so a wait counted from the install would open a dialog here.
            EXPECT_EQ(run.TopDialog(), nullptr);
            EXPECT_EQ(run.Coins(), InitialCoinsGiveaway::COINS + DailyBonus::COINS);
        });
    }
}

TEST(CoinGifts, ADailyBonusLeftUnansweredStillStartsTheNextDaysWait) {
    Visits visits;
    visits.Run(INSTALL, AcceptTheFirstRunGift);
    visits.Run(INSTALL + 25h, [](test::BonusRun& run) { EXPECT_EQ(run.TopHeadline(), "Dialog_DailyBonusCoinsGiveaway"); });
    visits.Run(INSTALL + 26h, [](test::BonusRun& run) { EXPECT_EQ(run.TopDialog(), nullptr); });
    // The offer at 25 hours was never accepted, yet it started the wait: 26 is one hour later and
    // too soon, 49 is exactly 24 hours later and due.
    visits.Run(INSTALL + 49h, [](test::BonusRun& run) { EXPECT_EQ(run.TopHeadline(), "Dialog_DailyBonusCoinsGiveaway"); });
}

TEST(CoinGifts, WithoutDialogsTheCoinsAreGivenAtOnceAndTheBoyMovesOn) {
    test::TempDir save("gift-nodialogs");
    UtcTime now = INSTALL;
    test::BonusRun run(save, now);
    // Removes the dialog creator, and the runtime steps before the gift is given, so the gift
    // finds no way to ask.
    run.t.runtime.Destroy(run.dialogs->Host());
    run.t.Step();
    InitialCoinsGiveaway().GiveReward();
    EXPECT_EQ(run.Coins(), InitialCoinsGiveaway::COINS);
    EXPECT_TRUE(LocalStorage::GetBool(InitialCoinsGiveaway::CLAIMED_KEY));
    // There is no false before it: without a dialog to wait behind, he is never frozen.
    EXPECT_EQ(run.boy.animator, std::vector<bool>{true});
}
