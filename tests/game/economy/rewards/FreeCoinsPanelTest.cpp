/*
 * Drives the coins panel and its free-coins page through the tasks that earn coins: a video, a
 * link visit and the mini games. The fixture builds the panel and its gate, but fakes the ads, the
 * network, the address opener and the counter, so a test decides what each of them reports. A test
 * taps a task, plays out what follows (the ad closing, the gate answered, the app left and
 * resumed) and then checks dialogs, wallet and the task's state. Payment is tested at its edges: a
 * save that refuses writes, no network, a cancelled gate and a second return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RewardsFixture.h"
#include "engine/storage/Database.h"
#include "engine/storage/Storage.h"
#include "engine/services/RecordingAddressOpener.h"
#include "game/economy/rewards/ExternalURLReward.h"
#include "game/economy/rewards/FreeCoinsPanel.h"
#include "game/economy/rewards/MiniGamesReward.h"
#include "game/economy/rewards/PurchasePanel.h"
#include "game/economy/rewards/RewardsView.h"
#include "game/economy/rewards/WatchAdReward.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/ICoinCounter.h"
#include "game/foundation/providers/IMiniGamesWall.h"
#include "engine/services/SettableReachability.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/GateAnswer.h"

namespace {

using rewards_test::FakeAdManager;
using rewards_test::RewardsFixture;

// Keeps the last rectangle the counter was sent to; null means it was sent home, as on closing the
// panel.
struct CounterSpy : engine::Object, ICoinCounter {
    engine::RectTransform* at = nullptr;
    void Show(engine::RectTransform* rect) override { at = rect; }
};

struct Wall : engine::Object, IMiniGamesWall {
    int opened = 0;
    void OpenPanel() override { ++opened; }
};

// The members are built in the order they are declared, and later ones use earlier ones: the panel
// needs the gate, the page comes from the panel, and the tasks are looked up in the page.
// Reordering them would read references that are not yet bound.
struct CoinsPanelFixture : RewardsFixture {
    FakeAdManager& ads = t.Create("Ads").AddComponent<FakeAdManager>();
    engine::RecordingAddressOpener& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(t.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    ParentalGate& gate = ParentalGateView::Build(t.Scene());
    engine::SettableReachability& network = static_cast<engine::SettableReachability&>(
        engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>()));
    CounterSpy counter;
    PurchasePanel& panel = RewardsView::BuildCoinsPanel(canvas, gate);
    FreeCoinsPanel& page = *dynamic_cast<FreeCoinsPanel*>(panel.defaultPanel.Get());
    WatchAdReward& video = *page.Host().GetComponentInChildren<WatchAdReward>(true);
    ExternalURLReward& link = *page.Host().GetComponentInChildren<ExternalURLReward>(true);
    MiniGamesReward& games = *page.Host().GetComponentInChildren<MiniGamesReward>(true);

    CoinsPanelFixture() {
        // Network and counter are in place before the panel opens, because opening sends the
        // counter to the panel's spot and a video tap without a network asks for the internet
        // instead.
        network.SetReachable(true);
        t.runtime.Provide<ICoinCounter>(counter);
        t.Step();
        panel.OpenPanel();
    }

    // Goes through the button, so a task whose button is off ignores it; the mini-games test
    // relies on that.
    void Tap(RewardTask& task) { task.button->Click(); }
    void AnswerGate(bool right) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(gate.IsAsking());
        test::AnswerGate(gate, right);
    }
    void LeaveAndComeBack() {
        // A pause followed by a resume is what the link task takes for the return from the page;
        // the frame after it lets the reward dialog come up.
        AppStateManager::InitAppPause(true);
        AppStateManager::InitAppPause(false);
        t.Step();
    }
    void ClaimTopDialog() {
        DialogBox* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->Button1->Click();
        t.StepSeconds(0.5);
    }
};

TEST_F(CoinsPanelFixture, OpensOnTheFreeCoinsPageWithTheCounterBesideIt) {
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.currentPanel.Get(), &page);
    EXPECT_TRUE(page.Panel->ActiveSelf());
    EXPECT_EQ(counter.at, panel.coinTransform.Get());
    EXPECT_EQ(page.allTasks.size(), 3u);
    EXPECT_FALSE(video.IsActive()) << "no ad yet";
    EXPECT_TRUE(link.IsActive());
    EXPECT_FALSE(games.IsActive()) << "no mini games in the game yet";
    panel.Close();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(counter.at, nullptr);
}

TEST_F(CoinsPanelFixture, ClosingAnotherPageGoesBackToTheFreeCoinsPageFirst) {
    // Made as a sibling of the free-coins page, with its own object as the Panel to be switched on
    // and off.
    StorePanel& other = page.Host().transform.Parent()->Owner().CreateChild("OtherPage").AddComponent<StorePanel>();
    other.Panel = &other.Host();
    panel.ShowPanel(&other);
    EXPECT_FALSE(page.Panel->ActiveSelf());
    // The first close only goes back to the default page; it takes a second one, from there, to
    // close the whole panel.
    panel.Close();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.currentPanel.Get(), &page);
    EXPECT_FALSE(other.Host().ActiveSelf());
    panel.Close();
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(CoinsPanelFixture, TheVideoTaskPaysOnlyAfterTheAdHasClosed) {
    ads.ready.Raise(true);
    EXPECT_TRUE(video.IsActive());
    Tap(video);
    EXPECT_EQ(ads.adsShown, 1);
    EXPECT_TRUE(ads.lastPreferredReward);
    EXPECT_FALSE(video.IsActive()) << "off while the ad shows";
    EXPECT_EQ(TopDialog(), nullptr);
    // The fake ad shows for three frames: after one step its count is 2 and it is still up, and
    // the five further steps run it past the third, where the finish action pays.
    t.Step();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Wallet().Balance(), 0) << "nothing while the ad shows";
    t.Step(5);
    EXPECT_EQ(Headlines(), (std::vector<std::string>{"Dialog_YouWonCoinsAmount"}));
    EXPECT_EQ(Wallet().Balance(), video.coins) << "paid as the ad closes, so a game ended with the dialog up keeps it";
    ClaimTopDialog();
    EXPECT_EQ(Wallet().Balance(), video.coins);
    // One line in the trace shows that the claim did not pay a second time.
    EXPECT_EQ(CoinLines(), (std::vector<int>{video.coins}));
}

// Coins the save refuses are tried again on the claim; still refused, the task is offered again.
TEST_F(CoinsPanelFixture, TheVideosCoinsTheSaveRefusesAreNotShownAsPaidAndTheTaskComesBack) {
    engine::Database& database = engine::Storage::For(t.runtime).GetDatabase();
    // First use of the wallet comes while the database still takes writes, so only the payment
    // itself meets the refusal.
    Wallet();
    // In SQLite query_only makes writes fail while reads go on working, much as a full disk would.
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 1"));
    ads.ready.Raise(true);
    Tap(video);
    t.Step(6);
    EXPECT_EQ(Wallet().Balance(), 0);
    // The click makes the second attempt, which is refused too; the task then has to come back, or
    // the child would have no way to earn the coins.
    ClaimTopDialog();
    EXPECT_EQ(Wallet().Balance(), 0);
    EXPECT_TRUE(video.IsActive()) << "offered again";
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 0"));
    Tap(video);
    t.Step(6);
    // Exactly one reward: the refused coins are not added on top of the new ones.
    EXPECT_EQ(Wallet().Balance(), video.coins);
}

TEST_F(CoinsPanelFixture, OfflineTheVideoTaskAsksForTheInternetAndDoesNotStart) {
    // An ad is ready, so the missing network alone is what stops the task.
    ads.ready.Raise(true);
    network.SetReachable(false);
    Tap(video);
    EXPECT_EQ(ads.adsShown, 0);
    EXPECT_EQ(Headlines(), (std::vector<std::string>{"Dialog_PleaseConnectToInternet"}));
    EXPECT_EQ(page.currentTask.Get(), nullptr);
}

TEST_F(CoinsPanelFixture, ALinkVisitPaysOnceOnTheFirstReturnAndStaysDone) {
    Tap(link);
    EXPECT_TRUE(opener.opened.empty()) << "nothing opens before a grown-up answers";
    AnswerGate(true);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], link.link);
    EXPECT_EQ(TopDialog(), nullptr);

    LeaveAndComeBack();
    EXPECT_EQ(Headlines(), (std::vector<std::string>{"Dialog_YouWonCoinsAmount"}));
    EXPECT_FALSE(link.IsActive()) << "not twice while the claim waits";
    // The mark and the coins go together at the claim; marking earlier would lose the reward if
    // the game ended with the dialog still open.
    EXPECT_FALSE(LocalStorage::GetIsExternalURLRewardGranted(link.id)) << "marked only with the coins";
    ClaimTopDialog();
    EXPECT_EQ(Wallet().Balance(), link.coins);
    EXPECT_TRUE(LocalStorage::GetIsExternalURLRewardGranted(link.id));

    LeaveAndComeBack();
    EXPECT_EQ(Headlines().size(), 1u);
    EXPECT_EQ(Wallet().Balance(), link.coins);
    // Reopening shows the task from its saved mark, as done and not offered again.
    panel.Close();
    panel.OpenPanel();
    EXPECT_FALSE(link.IsActive());
    EXPECT_TRUE(link.claimed->ActiveSelf());
    Tap(link);
    EXPECT_FALSE(gate.IsAsking());
}

TEST_F(CoinsPanelFixture, ACancelledGateOpensNothingAndAReturnPaysNothing) {
    // Both ways of cancelling run in one fixture, so the first must also leave the task ready for
    // another tap.
    for (bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "close button" : "wrong answer");
        Tap(link);
        if (closeButton)
            gate.Close();
        else
            AnswerGate(false);
        EXPECT_TRUE(opener.opened.empty());
        // No visit may be left waiting after a cancelled gate, or this return would pay for a page
        // that was not opened.
        LeaveAndComeBack();
        EXPECT_TRUE(Headlines().empty());
        EXPECT_EQ(Wallet().Balance(), 0);
        EXPECT_TRUE(link.IsActive());
    }
}

TEST_F(CoinsPanelFixture, TheMiniGamesTaskOpensTheirWallOnlyWhenThereIsOne) {
    Tap(games);
    EXPECT_EQ(page.currentTask.Get(), nullptr) << "its button is off";
    // Called past the switched-off button, to show that the task itself opens nothing while no
    // wall is provided.
    page.EarnReward(&games);
    EXPECT_TRUE(Headlines().empty()) << "nothing opens without the games";
    Wall wall;
    t.runtime.Provide<IMiniGamesWall>(wall);
    // The wall appeared after the page was opened, and resetting the tasks is what makes them look
    // again.
    page.ResetTasks();
    EXPECT_TRUE(games.IsActive());
    Tap(games);
    EXPECT_EQ(wall.opened, 1);
    EXPECT_EQ(Wallet().Balance(), 0);
}

// The tasks switched off in the page's layout are left out, even when the page is built closed.
TEST_F(RewardsFixture, TheFreeCoinsPageGathersOnlyTheTasksThatAreSwitchedOn) {
    engine::GameObject& closedPage = t.Create("Page");
    // With the page off, none of its rows is active in the scene, so only each row's own switch
    // can tell a hidden task from a shown one.
    closedPage.SetActive(false);
    WatchAdReward& shown = closedPage.CreateChild("Shown").AddComponent<WatchAdReward>();
    engine::GameObject& hiddenRow = closedPage.CreateChild("Hidden");
    hiddenRow.SetActive(false);
    hiddenRow.AddComponent<MiniGamesReward>();
    ExternalURLReward& nested = closedPage.CreateChild("Group").CreateChild("Nested").AddComponent<ExternalURLReward>();
    // Added last, because the list is checked without a frame in between: the tasks must already
    // be there when the page gathers them.
    FreeCoinsPanel& freeCoins = closedPage.AddComponent<FreeCoinsPanel>();
    ASSERT_EQ(freeCoins.allTasks.size(), 2u);
    EXPECT_EQ(freeCoins.allTasks[0].Get(), static_cast<ITaskBehaviour*>(&shown));
    EXPECT_EQ(freeCoins.allTasks[1].Get(), static_cast<ITaskBehaviour*>(&nested));
}

}  // namespace
