/*
 * Counts calls to the break service and checks which of them put an ad on screen, which network it
 * came from and when the caller's action runs. Each call goes through AskForBreak, which gives it
 * its own counter, so an action that runs early, twice or not at all shows up at its index. Boot
 * leaves the session counter at 2, which lets calls count; every third one is then due. The close
 * is run by hand through the fake screens, and time is stepped after it.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsRun.h"
#include "engine/core/SceneManager.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

using test::AdsRun;
using zep::ads::InterestialService;

TEST(InterestialService, TheFirstSessionNeverBreaksAndDoesNotCount) {
    AdsRun run;
    run.Boot();
    // Has to come after Boot, which sets the counter to 2, and before the first call.
    LocalStorage::SetInt("SessionCounter", 1);
    // Six calls would hold two due breaks in a later session, the third and the sixth.
    for (std::size_t call = 0; call < 6; ++call) {
        run.AskForBreak(call);
        EXPECT_EQ(run.ran[call], 1) << "call " << call + 1;
    }
    // The count stays at 0, so these calls do not bring the first break of a later session nearer.
    EXPECT_EQ(InterestialService::callerCount(), 0);
    EXPECT_TRUE(run.t.Events("ad_break").empty());
    EXPECT_TRUE(run.screens.shown.empty());
}

TEST(InterestialService, EveryThirdCallAcrossSceneLoadsBreaksAndHandsBackHalfASecondAfterTheClose) {
    AdsRun run;
    run.Boot();
    for (std::size_t call = 0; call < 6; ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        // Alternates between two scenes, so the count has to survive each load: the due calls at
        // index 2 and 5 come after three and six loads.
        run.t.runtime.GetScenes().LoadScene(call % 2 ? "Start" : "Brushing");
        run.t.StepSeconds(1.5);
        run.AskForBreak(call);
        if (call % 3 != 2) {
            EXPECT_EQ(run.ran[call], 1) << "runs at once";
            continue;
        }
        // One more show per group of three: call 2 gives 2 / 3 + 1 = 1 and call 5 gives 5 / 3 + 1
        // = 2.
        ASSERT_EQ(run.screens.shown.size(), call / 3 + 1);
        EXPECT_EQ(run.screens.shown.back(), "break");
        EXPECT_EQ(run.ran[call], 0) << "not while the ad is up";
        run.t.StepSeconds(3.0);
        EXPECT_TRUE(MySceneManager::Instance()->IsOpen()) << "the loading panel covers the scene";
        run.screens.closeBreak();
        // The two steps bracket the half second: at 0.45 the action must still wait, at 0.55 it
        // must have run.
        run.t.StepSeconds(0.45);
        EXPECT_EQ(run.ran[call], 0) << "not before half a second";
        run.t.StepSeconds(0.1);
        EXPECT_EQ(run.ran[call], 1);
        EXPECT_FALSE(MySceneManager::Instance()->IsOpen());
        run.t.StepSeconds(2.0);
        EXPECT_EQ(run.ran[call], 1) << "exactly once";
    }
    EXPECT_EQ(run.ShownNetworks(), (std::vector<std::string>{"superawesome", "superawesome"}));
}

TEST(InterestialService, TheFirstReadyNetworkInListOrderShowsAndANetworkWithoutFillIsPassedOver) {
    struct Case {
        const char* name;
        nlohmann::json config;
        bool online;
        // The networks expected on screen; an empty list means that the due call finds no ad and
        // its action runs at once.
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"the children's network has no fill", AdsRun::Failing({"40120"}), true, {"adex"}},
        {"adex has none either", AdsRun::Failing({"40120", "bimbly-adex-interstitial"}), true, {"readadex"}},
        {"only admob fills", AdsRun::Failing({"40120", "bimbly-adex-interstitial", "bimbly-readadex-interstitial"}), true, {"admob"}},
        {"the house promotion wins over what comes after it", {{"INTERESTIAL_NETWORKS_KEY", "local|superawesome"}}, true, {"local"}},
        {"offline, only the house promotion, wherever it stands", {{"INTERESTIAL_NETWORKS_KEY", "admob|superawesome|local"}}, false, {"local"}},
        {"offline without a house promotion", nlohmann::json::object(), false, {}},
        {"nothing fills", AdsRun::Failing({"*"}), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run;
        run.Boot(c.config, c.online);
        // The third call is the due one. Its ad is never closed here, so with an ad up the action
        // at index 2 stays at 0.
        for (std::size_t call = 0; call < 3; ++call) run.AskForBreak(call);
        EXPECT_EQ(run.ShownNetworks(), c.shown);
        EXPECT_EQ(run.ran[2], c.shown.empty() ? 1 : 0) << "without an ad the action runs at once";
        if (!c.shown.empty()) continue;
        // The due break was used up: the next one is three calls on, not at the next call.
        run.AskForBreak(3);
        // One break event for four calls shows that the due break was recorded although nothing
        // could be shown, and that the fourth call did not start another.
        EXPECT_EQ(run.ran[3], 1);
        EXPECT_EQ(run.t.Events("ad_break").size(), 1u);
    }
}

TEST(InterestialService, AListWithoutAKnownNetworkNeverBreaksAndAListThatIsNotTextKeepsTheDefault) {
    struct Case {
        const char* name;
        // Held as JSON and not as a string, so that a number can stand where the text belongs.
        nlohmann::json list;
        std::vector<std::string> shown;
    };
    // Names must match exactly: the capital in "Admob" and the space before "local" are enough to
    // make them unknown. A known name still counts between unknown ones.
    const Case cases[] = {
        {"unknown names and an empty one", "Admob||yodo| local", {}},
        {"empty", "", {}},
        {"a number", 42, {"superawesome"}},
        {"unknown names around a known one", "nope|admob|nope", {"admob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run;
        run.Boot({{"INTERESTIAL_NETWORKS_KEY", c.list}});
        for (std::size_t call = 0; call < 3; ++call) run.AskForBreak(call);
        EXPECT_EQ(run.ShownNetworks(), c.shown);
        // The first two calls run at once in each case; the third gives 1 when the list yields no
        // network and 0 while its ad is still open.
        EXPECT_EQ(run.ran, (std::vector<int>{1, 1, c.shown.empty() ? 1 : 0}));
    }
}

}  // namespace
