/*
 * Checks when an advertising break appears, which network fills it and that requests are marked as
 * child-directed. The first test drives the game in-process through two sessions, with screens
 * that close themselves, and reads the trace of the second. The other runs the built program with
 * a remote configuration file, online and then offline, and judges it by its trace file. Both work
 * on what was traced rather than on anything drawn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "e2e/ProgramRun.h"
#include "game/FirstRunGift.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettableReachability.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/providers/IAdScreens.h"
#include "game/foundation/ActivityProgress.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/flow/MySceneManager.h"

using e2e::ProgramRun;

namespace {

const char* const OPENED[] = {"Brushing", "Bathroom", "Sleep"};

// Screens that the child closes as soon as they appear.
struct ClosedAtOnce : engine::Object, IAdScreens {
    // The callback runs before this returns, so a break never holds up the activity that waits
    // behind it.
    void ShowBreakCard(std::function<void()> onClosed) override { onClosed(); }
    void ShowRewardedClip(std::function<void(bool)> onClosed) override { onClosed(true); }
    // The offline visit counts on this, since the house promotion is the one thing left to show
    // there.
    bool HousePromotionReady() const override { return true; }
    void ShowHousePromotion(std::function<void()> onClosed) override { onClosed(); }
};

// A visit of the second session: three activities opened from the activities panel, home in
// between. The third asks for a break: online the first network of the list shows it, offline
// the house promotion, and the activity follows it.
std::vector<nlohmann::json> SecondSessionVisit(const std::filesystem::path& data, bool online) {
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    options.dataDir = data;
    std::vector<nlohmann::json> trace;
    // Both sessions use one data folder, which is how the second knows it is the second. Each
    // runtime is destroyed at the end of its pass, before the next one opens the folder.
    for (int session = 1; session <= 2; ++session) {
        test::TestRuntime t({.headless = true}, options);
        ClosedAtOnce screens;
        t.runtime.Provide<IAdScreens>(screens);
        engine::Reachability::Install(t.runtime, std::make_unique<engine::SettableReachability>(
                                                     online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable));
        // The list is tried in order, its names parted by bars. Online the first entry is expected
        // to show, offline the last, local.
        engine::RemoteConfig::For(t.runtime).SetValues({{"INTERESTIAL_NETWORKS_KEY", "superawesome|admob|local"}});
        // Stand-ins for the activity scenes; the game's own scene table replaces them where it has one.
        for (const char* name : OPENED)
            t.runtime.GetScenes().Register(name, {[](engine::Scene& scene) { scene.CreateObject("Input").AddComponent<ActivitySceneInput>(); }, {}});
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        // Gives the boot time to finish and reach the room before the panel is used.
        t.StepSeconds(3.0);
        // The shared layer's own screens replaced these at boot.
        t.runtime.Provide<IAdScreens>(screens);
        // The first session exists only to be counted; its trace is dropped.
        if (session == 1) continue;
        for (const char* name : OPENED) {
            // Fetched again in each round, because scenes have been loaded since the last one.
            ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
            panel->OpenPanel();
            t.StepSeconds(1.0);
            panel->OpenActivity(dynamic_cast<ActivityProgress*>(panel->GetActivityProgress(name)));
            t.StepSeconds(3.0);
            // Going home ends every round, so a Start load follows each activity in the trace.
            MySceneManager::Instance()->LoadScene("Start", ActivityType::OTHERS, false);
            t.StepSeconds(2.0);
        }
        // Copied out here because the runtime that holds the trace ends with this pass.
        trace = t.trace;
    }
    return trace;
}

std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& trace, const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const auto& line : trace)
        if (line["event"] == event) found.push_back(line);
    return found;
}

std::vector<std::string> ScenesAfter(const std::vector<nlohmann::json>& trace, double t) {
    std::vector<std::string> scenes;
    // Strictly later: a scene loaded at the very moment t is left out.
    for (const auto& line : Named(trace, "scene_loaded"))
        if (line["t"].get<double>() > t) scenes.push_back(line["name"]);
    return scenes;
}

}  // namespace

TEST(AdBreaksE2E, TheThirdActivityOfTheSecondSessionAsksForABreakAndOfflineTheHousePromotion) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // A new folder for each pass. With a shared one, the offline visit would be sessions three
        // and four instead of one and two.
        const test::TempDir dir("e2e-breaks");
        const std::vector<nlohmann::json> trace = SecondSessionVisit(dir, online);
        const auto breaks = Named(trace, "ad_break");
        // The first two activities must pass without a break, so three openings give exactly one.
        ASSERT_EQ(breaks.size(), 1u);
        EXPECT_EQ(breaks[0]["online"], online);
        const double at = breaks[0]["t"];
        // The visit loads Brushing, Start, Bathroom, Start, then comes the break, then Sleep and
        // Start. Only the last two are later than the break.
        EXPECT_EQ(ScenesAfter(trace, at), (std::vector<std::string>{"Sleep", "Start"})) << "the third activity still opens";
        std::vector<std::string> shown;
        for (const auto& show : Named(trace, "ad_show")) shown.push_back(show["network"]);
        EXPECT_EQ(shown, std::vector<std::string>{online ? "superawesome" : "local"});
        const auto requests = Named(trace, "ad_request");
        // Without this, an empty list would let the loop below pass having checked nothing.
        ASSERT_FALSE(requests.empty());
        for (const auto& request : requests) EXPECT_EQ(request["child_directed"], true) << request.dump();
    }
}

// The program itself: --offline leaves every network without a connection, --remote-config
// chooses the networks, and every request it makes is child-directed.
TEST(AdBreaksE2E, TheProgramTakesItsNetworksFromTheRemoteConfigurationAndStaysOfflineWhenTold) {
    const test::TempDir dir("e2e-remote");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it.
    std::ofstream(dir / "ads.json") << R"({"INTERESTIAL_NETWORKS_KEY": "admob|nowhere", "REWARD_NETWORKS_KEY": "admob"})";
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        const auto trace = dir / (offline ? "offline.jsonl" : "online.jsonl");
        ASSERT_EQ(ProgramRun::Run("--headless --no-render --frames 240 --data-dir '" + (dir / "data").string() + "' --remote-config '" +
                                      (dir / "ads.json").string() + "'" + (offline ? " --offline" : "") + " --trace '" + trace.string() + "'",
                                  dir),
                  0);
        const auto lines = ProgramRun::ReadTrace(trace);
        const auto requests = ProgramRun::Events(lines, "ad_request");
        ASSERT_FALSE(requests.empty());
        bool superawesomeBreak = false;
        for (const auto& request : requests) {
            EXPECT_EQ(request["child_directed"], true) << request.dump();
            // Network and unit must both match. A request to the same network for another unit
            // does not count, as the configuration replaces only the lists it names.
            superawesomeBreak = superawesomeBreak || (request["network"] == "superawesome" && request["unit"] == "40120");
        }
        EXPECT_FALSE(superawesomeBreak) << "the children's network is not in the configured list";
        // The comparison works both ways: offline every failure must give this reason, online none
        // may. A run without failures passes.
        for (const auto& failed : ProgramRun::Events(lines, "ad_failed"))
            EXPECT_EQ(failed["reason"] == "no connection", offline) << failed.dump();
    }
}
