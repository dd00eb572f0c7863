/*
 * Runs the ad manager against simulated ad networks and checks when a reward is paid, which screen
 * stands in for an ad, and what is requested and when. Each test boots an AdsRun from a JSON
 * config whose SIMULATED_ADS table sets the fill for single units, with "*" standing for the rest.
 * Boot has to come before the manager is fetched; after that the test steps simulated time and
 * closes the shown screens by hand. What happened is read from run.screens.shown, from the
 * recorded events and from counters raised in callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/ads/AdsRun.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdIds.h"
#include "game/ads/MyAdEx.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

using test::AdsRun;

// The video placement is shared by the break service's rewarded adapter and the manager's own
// component: only the video fills, so the manager's show is of that shared ad.
nlohmann::json OnlyTheVideoFills() { return {{"SIMULATED_ADS", {{"*", {{"fill", false}}}, {"40130", {{"fill", true}}}}}}; }

// Keeps every value in order of arrival, so a repeated or missing notification shows up and not
// just a wrong last state.
struct ReadyListener : engine::Object {
    std::vector<bool> heard;
    void OnAdReady(bool ready) { heard.push_back(ready); }
};

TEST(InterestialManager, ARewardedClipGivesTheRewardOnlyWhenWatchedToItsEndAndOnlyAfterItClosed) {
    nlohmann::json failsToShow = OnlyTheVideoFills();
    // Set on the same unit that fills: the ad loads and counts as ready, and only the show itself
    // fails.
    failsToShow["SIMULATED_ADS"]["40130"]["fails_to_show"] = true;
    struct Case {
        const char* name;
        nlohmann::json config;
        // Empty means that no clip screen comes up, so there is nothing to close; otherwise it is
        // the value handed to closeClip.
        std::optional<bool> closedAtEnd;
        int rewards;
    };
    const Case cases[] = {
        {"cut short", OnlyTheVideoFills(), false, 0},
        {"watched to the end", OnlyTheVideoFills(), true, 1},
        // The child did ask and wait; a network that could not play still keeps the promise.
        {"the network fails to show it", failsToShow, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run;
        run.Boot(c.config);
        InterestialManager* manager = InterestialManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->IsAdReady());
        int rewards = 0;
        manager->ShowAd([&] { ++rewards; }, true);
        if (c.closedAtEnd) {
            ASSERT_EQ(run.screens.shown, std::vector<std::string>{"clip"});
            EXPECT_TRUE(MySceneManager::Instance()->IsOpen()) << "the loading panel covers the scene";
            // Twelve seconds pass with the clip still open. The reward has to wait for the close,
            // however long the clip has been up.
            run.t.StepSeconds(12.0);
            EXPECT_EQ(rewards, 0);
            run.screens.closeClip(*c.closedAtEnd);
        }
        // Reward and cover are judged after a further second in all cases, including the failed
        // show, where no close is sent and the cover must still go.
        run.t.StepSeconds(1.0);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(MySceneManager::Instance()->IsOpen());
    }
}

// No clip is ready but an interstitial is, on any of the networks: the child's ask still shows
// an ad, the cover stands over the scene while it is up and goes with it, and the reward follows.
TEST(InterestialManager, WithoutAClipReadyItFallsBackToAnInterstitialAndTheCoverGoesWithIt) {
    struct Case {
        const char* name;
        // The children's network has one placement for mobile and one for tablet. Both get fill,
        // so the case holds whichever of them the run asks for.
        std::vector<std::string> units;
    };
    const Case cases[] = {
        {"adex", {zep::ads::AdIds::adexInterstitialId}},
        {"readadex", {zep::ads::AdIds::readAdexInterstitialId}},
        {"the children's network",
         {std::to_string(zep::ads::DirectPlacements::IntersetitialPlacementMobile), std::to_string(zep::ads::DirectPlacements::IntersetitialPlacementTablet)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json config = {{"SIMULATED_ADS", {{"*", {{"fill", false}}}}}};
        // A unit's own entry overrides "*", so exactly the case's units fill and the manager has
        // to count as ready without any clip.
        for (const std::string& unit : c.units) config["SIMULATED_ADS"][unit] = {{"fill", true}};
        AdsRun run;
        run.Boot(config);
        InterestialManager* manager = InterestialManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->IsAdReady());
        int rewards = 0;
        manager->ShowAd([&] { ++rewards; }, true);
        ASSERT_EQ(run.screens.shown, std::vector<std::string>{"break"});
        EXPECT_TRUE(MySceneManager::Instance()->IsOpen()) << "the cover is up with the card";
        run.t.StepSeconds(6.0);
        EXPECT_EQ(rewards, 0);
        run.screens.closeBreak();
        run.t.StepSeconds(1.0);
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(MySceneManager::Instance()->IsOpen()) << "the cover went with the card";
    }
}

// Clip and break can come from the same network, so a close must reach only the side that opened
// the show. Two counters tell the sides apart: rewards for the manager, run.ran[call] for the
// break service's actions.
TEST(InterestialManager, EachSideOfTheChildrensNetworkHearsOnlyTheEndOfItsOwnShow) {
    AdsRun run;
    run.Boot(OnlyTheVideoFills());
    // A due break finds nothing ready: its action runs at once and must never run again.
    for (std::size_t call = 0; call < 3; ++call) run.AskForBreak(call);
    // This count is the baseline. It is checked again after the clip closes, when a second run of
    // the third ask's action would make it 2.
    ASSERT_EQ(run.ran[2], 1);

    int rewards = 0;
    InterestialManager::Instance()->ShowAd([&] { ++rewards; }, true);
    ASSERT_EQ(run.screens.shown, std::vector<std::string>{"clip"});
    run.screens.closeClip(true);
    run.t.StepSeconds(1.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(run.ran[2], 1) << "the manager's close reached the break service";

    // Now a break and a clip up together: the clip's close must not end the break.
    run.t.runtime.GetScenes().LoadScene("Start");
    engine::RemoteConfig::For(run.t.runtime).SetValues({{"SIMULATED_ADS", {{"*", {{"fill", true}}}}}});
    // A unit without fill is asked again only after a wait, so time has to pass before the new
    // fill values lead to loaded ads.
    run.t.StepSeconds(80.0);
    for (std::size_t call = 3; call < 6; ++call) run.AskForBreak(call);
    InterestialManager::Instance()->ShowAd([&] { ++rewards; }, true);
    // The list covers everything since boot: the clip of the first half, then the break, then the
    // clip opened while that break is still up.
    ASSERT_EQ(run.screens.shown, (std::vector<std::string>{"clip", "break", "clip"}));
    run.screens.closeClip(true);
    run.t.StepSeconds(1.0);
    EXPECT_EQ(rewards, 2);
    // Index 5 is the sixth ask, whose break is still open here. Its action may run only once
    // closeBreak is called below.
    EXPECT_EQ(run.ran[5], 0) << "the clip's close handed the break back";
    run.screens.closeBreak();
    run.t.StepSeconds(1.0);
    EXPECT_EQ(run.ran[5], 1);
    EXPECT_EQ(rewards, 2) << "the break's close gave the manager's reward";
}

TEST(InterestialManager, AdReadyTellsANewListenerAtOnceAndFollowsTheConnection) {
    AdsRun run;
    // The run starts offline. The connection comes with SetReachable(true) further down.
    run.Boot(nlohmann::json::object(), false);
    ReadyListener listener;
    // Declared after the listener, so it is destroyed first and does not outlive the object it
    // points to.
    const engine::ScopedSubscription listening = ListenAdReady(*InterestialManager::Instance(), &listener, &ReadyListener::OnAdReady);
    EXPECT_EQ(listener.heard, std::vector<bool>{false});
    run.net.SetReachable(true);
    run.t.StepSeconds(20.0);
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true})) << "true once, when an ad loaded";
    run.net.SetReachable(false);
    run.t.StepSeconds(2.0);
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true, false}));
}

TEST(InterestialManager, WithoutAnAdTheChildIsAskedToConnectAndGetsNoReward) {
    AdsRun run;
    run.Boot(nlohmann::json::object(), false);
    int rewards = 0;
    InterestialManager::Instance()->ShowAd([&] { ++rewards; }, true);
    run.t.StepSeconds(2.0);
    const auto dialogs = run.t.Events("dialog_opened");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["headline"], "Dialog_PleaseConnectToInternet");
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(run.screens.shown.empty());
}

// Two fetched values must reach their components, while a fetched SHOULD_SHOW_CHILD_AD of false
// must leave every request child-directed and rated G.
TEST(InterestialManager, TheAdexComponentsStartFromTheFetchedValuesAndNoKeyMakesARequestForAdults) {
    AdsRun run;
    run.Boot({{"AdEx_enable", false}, {"read_adex_int_key", "read-direct"}, {"SHOULD_SHOW_CHILD_AD", false}});
    engine::GameObject& host = InterestialManager::Instance()->Host();
    EXPECT_FALSE(host.GetComponentInChildren<MyAdEx>()->Enabled());
    EXPECT_EQ(host.GetComponentInChildren<MyReadAdEx>()->interstitialAdUnitId(), "read-direct");
    const auto requests = run.t.Events("ad_request");
    // Without this check an empty list would let the loop below pass with nothing examined.
    ASSERT_FALSE(requests.empty());
    bool readDirectAsked = false;
    for (const auto& request : requests) {
        EXPECT_EQ(request["child_directed"], true) << request.dump();
        EXPECT_EQ(request["max_ad_content_rating"], "G");
        // Requests for several units are mixed in the list, so one match anywhere is enough. It
        // shows that the fetched key was really used in a request and not merely stored in the
        // component.
        readDirectAsked = readDirectAsked || request["unit"] == "read-direct";
    }
    EXPECT_TRUE(readDirectAsked);
}

TEST(AdNetworks, AUnitWithoutFillIsAskedAgainAfterAWaitThatDoublesUpToAMinute) {
    AdsRun run;
    // With load_seconds at 0 the refusal costs no loading time, so the gap between two requests is
    // the retry wait alone.
    run.Boot({{"SIMULATED_ADS", {{"bimbly-admob-interstitial", {{"fill", false}, {"load_seconds", 0}}}}}});
    run.t.StepSeconds(260.0);
    std::vector<double> times;
    for (const auto& request : run.t.Events("ad_request"))
        if (request["unit"] == "bimbly-admob-interstitial") times.push_back(request["t"]);
    // Seven requests give six gaps to compare.
    ASSERT_GE(times.size(), 7u);
    double wait = zep::ads::RetryDelay::FIRST_SECONDS;
    for (std::size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE("request " + std::to_string(i + 1));
        EXPECT_NEAR(times[i] - times[i - 1], wait, 0.05);
        // Mirrors the expected rule: from a first wait w the gaps are w, 2w, 4w and so on, until
        // LONGEST_SECONDS caps them and they stay equal.
        wait = std::min(wait * 2.0, zep::ads::RetryDelay::LONGEST_SECONDS);
    }
}

}  // namespace
