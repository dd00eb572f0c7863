/*
 * Tests the daily limit on videos that pay coins, which the free-coins row and the magic lamp
 * share. VideoRoom builds both offers with a fake ad manager and a clock set by the test, and its
 * helpers watch a clip from the tap to the claim. The tests use up the limit, change it while the
 * room is open, restart on the same save, move the clock past local midnight and switch the offers
 * off with a limit of zero. They judge by the number of ads shown, the wallet, the dialogs and the
 * trace.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "TempDir.h"
#include "engine/services/SettableReachability.h"
#include "game/TestClock.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/FreeCoinsPanel.h"
#include "game/economy/rewards/PurchasePanel.h"
#include "game/economy/rewards/RewardsView.h"
#include "game/economy/rewards/WatchAdReward.h"
#include "game/foundation/LocalStorage.h"
#include "game/scenes/home/LampSpot.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/ui/parents/ParentSettings.h"
#include "game/ui/parents/VideosForCoins.h"
#include "game/world/AladdinLamp.h"

namespace {

using rewards_test::FakeAdManager;

/// Local midnight at the start of 23 December 2026, wherever the tests run.
UtcTime LocalMidnight() {
    // Zeroed, so hour, minute and second are already midnight; only the day has to be filled in.
    std::tm day{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is the last month of the year.
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 23;
    // A negative value lets mktime work out whether daylight saving applies in the zone of the
    // machine.
    day.tm_isdst = -1;
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::from_time_t(std::mktime(&day)));
}

/// The room's two offers of coins for a video, the free-coins page's row and the magic lamp,
/// with the game's dialogs, an ad manager whose clips close after a few frames, and the
/// clock at `now`. With `dataDir` the save is on disk, so a second one is the next start.
struct VideoRoom {
    explicit VideoRoom(const UtcTime& now, const std::filesystem::path& dataDir = {}) : t({.headless = true}, Options(dataDir)) {
        // The clock follows the caller's variable and keeps no copy: a test moves the time by
        // changing it, so that variable must outlive the room.
        t.runtime.Own<IClock>(std::make_unique<test::FixedClock>(now));
        t.Create("PanelManager").AddComponent<PanelManager>();
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) { c.panel = &rect; });
        // With no network the row would ask for the internet and show no video.
        static_cast<engine::SettableReachability&>(engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>()))
            .SetReachable(true);
        ads = &t.Create("Ads").AddComponent<FakeAdManager>();
        coins = &RewardsView::BuildCoinsPanel(canvas, ParentalGateView::Build(t.Scene()));
        dispenser = &RewardsView::BuildDispenser(canvas);
        lamp = &LampSpot::Build(t.Scene());
        video = coins->Host().GetComponentInChildren<WatchAdReward>(true);
        t.Step();
        // Raised after the first frame, when the offers that wait for an ad have been built and
        // started.
        ads->ready.Raise(true);
        coins->OpenPanel();
    }
    static engine::RuntimeOptions Options(const std::filesystem::path& dataDir) {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.dataDir = dataDir;
        return o;
    }

    DialogBox* TopDialog() { return dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel()); }
    void Answer() {
        DialogBox* dialog = TopDialog();
        // On failure only this helper returns; the test carries on.
        ASSERT_NE(dialog, nullptr);
        dialog->Button1->Click();
        t.StepSeconds(0.5);
    }
    std::string Headline() {
        const auto opened = t.Events("dialog_opened");
        // Taken from the trace, so it is the last dialog opened, even if that one has been closed
        // since.
        return opened.empty() ? "" : opened.back()["headline"];
    }
    int Balance() { return engine::WalletStore::For(t.runtime).Balance(); }

    /// The row's video watched to its end and its coins claimed.
    void WatchTheRowsVideo() {
        video->button->Click();
        // The ad closes on its third frame; the two extra ones leave time for the claim dialog to
        // open.
        t.Step(ads->framesShowing + 2);
        Answer();
        ads->ready.Raise(true);  // the next clip has loaded
    }
    /// The lamp's offer taken, its clip watched, a card picked and its coins claimed.
    void WatchTheLampsVideo() {
        // The first answer accepts the lamp's offer and starts the clip; the second, further down,
        // claims the coins of the card.
        lamp->OnClick();
        Answer();
        t.Step(ads->framesShowing + 2);
        dispenser->buttons[0]->btn->Click();
        // The cards need about 3.75 s to turn over before the claim dialog comes up.
        t.StepSeconds(4.0);
        Answer();
        ads->ready.Raise(true);
    }

    // Declared before the canvas, which is created from it, and so also destroyed after the
    // members below.
    test::TestRuntime t;
    engine::GameObject& canvas = t.Create("PanelCanvas");
    FakeAdManager* ads = nullptr;
    PurchasePanel* coins = nullptr;
    DispenserPanel* dispenser = nullptr;
    AladdinLamp* lamp = nullptr;
    WatchAdReward* video = nullptr;
};

TEST(VideosForCoins, TheRowAndTheLampPayUpToTheDailyLimitThenTheBoySaysComeBackTomorrow) {
    const UtcTime now = LocalMidnight() + std::chrono::hours(10);
    VideoRoom room(now);
    ParentSettings::VideosForCoinsPerDay(2);
    room.WatchTheRowsVideo();
    room.WatchTheLampsVideo();
    const int paid = room.Balance();
    // The row pays exactly its own coins, so any sum above that must include the lamp's card.
    EXPECT_GT(paid, room.video->coins) << "both clips paid";
    EXPECT_EQ(VideosForCoins::WatchedToday(), 2);
    const int clips = room.ads->adsShown;

    for (const char* offer : {"row", "lamp"}) {
        SCOPED_TRACE(offer);
        if (std::string(offer) == "row") room.video->button->Click();
        else room.lamp->OnClick();
        // As many frames as a whole clip takes, so an ad started by mistake would have been
        // counted and its reward dialog opened.
        room.t.Step(room.ads->framesShowing + 2);
        EXPECT_EQ(room.ads->adsShown, clips) << "no third clip today";
        EXPECT_EQ(room.Headline(), "Videos_ComeBackTomorrow");
        EXPECT_EQ(room.t.Events("dialog_opened").back()["close"], false) << "one answer, his OK";
        const auto said = room.t.Events("videos_for_coins");
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back()["voice"], "sounds/boy/come_back_tomorrow_en.wav");
        EXPECT_EQ(said.back()["watched"], 2);
        room.Answer();
    }
    EXPECT_EQ(room.Balance(), paid);
    EXPECT_TRUE(room.lamp->IsShown()) << "the lamp stays, to be told why";

    // The corner's setting counts at once: one more allowed, one more paid.
    ParentSettings::VideosForCoinsPerDay(3);
    // The limit goes from 2 to 3 with two clips watched, which leaves exactly one.
    room.WatchTheRowsVideo();
    EXPECT_EQ(room.Balance(), paid + room.video->coins);
    EXPECT_EQ(room.ads->adsShown, clips + 1);
}

TEST(VideosForCoins, TheCountIsKeptAcrossARestartAndStartsAgainAtLocalMidnight) {
    const test::TempDir dir("videos-for-coins");
    // Ninety seconds before the next local midnight, 23:58:30; the 120 seconds added later make it
    // 00:00:30 on the following day.
    UtcTime now = LocalMidnight() + std::chrono::hours(24) - std::chrono::seconds(90);
    {
        // The inner scope ends this room before the next one opens the same save directory.
        VideoRoom evening(now, dir);
        ParentSettings::VideosForCoinsPerDay(1);
        evening.WatchTheRowsVideo();
        EXPECT_FALSE(VideosForCoins::LeftToday());
    }
    VideoRoom again(now, dir);
    EXPECT_EQ(VideosForCoins::WatchedToday(), 1) << "the next start remembers today's clip";
    // The new room sets no limit itself, so this refusal shows that the limit of one was saved
    // along with the count.
    again.lamp->OnClick();
    EXPECT_EQ(again.Headline(), "Videos_ComeBackTomorrow");
    again.Answer();

    now += std::chrono::seconds(120);  // past local midnight
    EXPECT_EQ(VideosForCoins::WatchedToday(), 0);
    EXPECT_TRUE(VideosForCoins::LeftToday());
    const int before = again.Balance();
    again.WatchTheRowsVideo();
    EXPECT_EQ(again.Balance(), before + again.video->coins) << "a new day, a new clip";
    // The entry holds the local day, a space and the count; the new day's first clip has replaced
    // yesterday's entry and not added to it.
    EXPECT_EQ(LocalStorage::GetString(VideosForCoins::TODAY_KEY), DateUtils::LocalDay(now) + " 1");
}

TEST(VideosForCoins, ZeroTurnsTheOffersOffAtOnceAndBackOnAgain) {
    const UtcTime now = LocalMidnight() + std::chrono::hours(15);
    VideoRoom room(now);
    ASSERT_TRUE(room.lamp->IsShown());
    ASSERT_TRUE(room.video->IsActive());

    ParentSettings::VideosForCoinsPerDay(0);
    room.t.Step();
    EXPECT_FALSE(room.lamp->IsShown()) << "gone from the room at once";
    // The lamp follows the setting by the next frame, while the row is checked after the panel has
    // been opened afresh.
    room.coins->Close();
    room.coins->OpenPanel();
    EXPECT_FALSE(room.video->IsActive()) << "the row shows there is no video";
    // Started directly, past the button, to show that the task itself refuses when the limit is
    // zero.
    room.video->StartTask();
    room.t.Step(room.ads->framesShowing + 2);
    EXPECT_EQ(room.ads->adsShown, 0);
    // Zero is silent: unlike a limit that has been used up, it does not bring the dialog about
    // coming back tomorrow.
    EXPECT_TRUE(room.t.Events("dialog_opened").empty());

    ParentSettings::VideosForCoinsPerDay(ParentSettings::DEFAULT_VIDEOS_PER_DAY);
    room.t.Step();
    EXPECT_TRUE(room.lamp->IsShown()) << "back with the next frame";
    room.coins->Close();
    room.coins->OpenPanel();
    EXPECT_TRUE(room.video->IsActive());
}

}  // namespace
