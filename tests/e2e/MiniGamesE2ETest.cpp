#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/CoinCollector.h"

using e2e::ProgramRun;
using e2e::ScenesAfterSplash;

namespace {

// Screen fractions (y up) at 1280x720, beside the shared ones.
constexpr double STOP_THE_LOCK_CARD[] = {0.222, 0.599};
constexpr double COLOR_CHANGE_CARD[] = {0.5, 0.599};
constexpr double AGAIN[] = {0.383, 0.354};
constexpr double WATCH[] = {0.652, 0.2625};
// Below the lock: anywhere there is a tap of Stop the Lock.
constexpr double LOCK[] = {0.5, 0.3};
// The first two tiles of Color Change's first board.
constexpr double FIRST_TILE[] = {0.373, 0.594};
constexpr double SECOND_TILE[] = {0.5, 0.594};

// The needle set off and a tap at once after it, long before it reaches any dot.
void StartAndMiss(nlohmann::json& script, double t) {
    e2e::Tap(script, t, LOCK, 0.01);
    e2e::Tap(script, t + 0.03, LOCK, 0.01);
}

// Stop the Lock: a hit clears level 1 (the needle reaches a dot 30 to 90 degrees off in at
// most 0.68 s; 0.45 s in it is within a dot's width of nearly every one), a miss on level 2,
// again, a miss, home.
void StopTheLockVisit(nlohmann::json& s) {
    e2e::QuickTap(s, 2.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 3.0, STOP_THE_LOCK_CARD);
    e2e::QuickTap(s, 4.0, e2e::HELP_OK);
    e2e::QuickTap(s, 6.0, LOCK);
    e2e::QuickTap(s, 6.45, LOCK);
    StartAndMiss(s, 8.5);
    e2e::QuickTap(s, 10.5, AGAIN);
    StartAndMiss(s, 12.5);
    e2e::QuickTap(s, 14.5, e2e::GAME_OVER_HOME);
}

/// Both games played by script, home after each: the first claim doubled by the clip, the
/// second taken as it is.
nlohmann::json TwoGamesAndTheirCoins() {
    nlohmann::json s = nlohmann::json::array();
    StopTheLockVisit(s);
    e2e::QuickTap(s, 17.0, WATCH);
    e2e::QuickTap(s, 31.0, e2e::DIALOG_BUTTON);
    // Color Change: three taps on tiles, the clock runs out, again, it runs out, home.
    e2e::QuickTap(s, 32.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 33.0, COLOR_CHANGE_CARD);
    e2e::QuickTap(s, 34.0, e2e::HELP_OK);
    e2e::QuickTap(s, 36.0, FIRST_TILE);
    e2e::QuickTap(s, 36.5, FIRST_TILE);
    e2e::QuickTap(s, 37.0, SECOND_TILE);
    e2e::QuickTap(s, 41.5, AGAIN);
    e2e::QuickTap(s, 49.0, e2e::GAME_OVER_HOME);
    // Stop the Lock again: no help this time; a hit, a miss, home by the back key.
    e2e::QuickTap(s, 51.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 52.0, STOP_THE_LOCK_CARD);
    e2e::QuickTap(s, 54.0, LOCK);
    e2e::QuickTap(s, 54.45, LOCK);
    StartAndMiss(s, 56.5);
    e2e::Back(s, 58.5);
    e2e::QuickTap(s, 61.0, e2e::CLAIM);
    return s;
}

struct GamesRun {
    std::vector<nlohmann::json> trace;
    std::filesystem::path data;
};

GamesRun Play(const std::string& launcher, const std::string& args, const nlohmann::json& script, int frames, const std::filesystem::path& dir) {
    ProgramRun::TakeTheFirstRunGift(ProgramRun::DataIn(dir));
    return {ProgramRun::Play(launcher, args, script, frames, dir), ProgramRun::DataIn(dir)};
}

std::vector<int> Ends(const std::vector<nlohmann::json>& trace) {
    std::vector<int> scores;
    for (const auto& e : ProgramRun::Events(trace, "minigame_over")) scores.push_back(e["score"]);
    return scores;
}

// What each change of the balance added, from an empty wallet.
std::vector<int> MiniGameCoinSteps(const std::vector<nlohmann::json>& trace) {
    std::vector<int> steps;
    int balance = 0;
    for (const auto& e : ProgramRun::Events(trace, "coins")) {
        steps.push_back(e["balance"].get<int>() - balance);
        balance = e["balance"];
    }
    return steps;
}

int Saved(const std::filesystem::path& data, bool collected) {
    auto database = engine::Database::Open(data / "save.db");
    if (collected) return engine::KeyValueStore(*database).GetInt(CoinCollector::KEY).value_or(-1);
    return engine::WalletStore(*database, nullptr).Balance();
}

}  // namespace

// The games played by script from the room: help on the first visit of each only, hits and
// misses, game over, again, home; what they scored comes home as coins, once, doubled after
// the clip, and the save holds the sum.
TEST(MiniGamesE2E, TheGamesArePlayedByScriptAndTheirScoresComeHomeAsCoins) {
    const test::TempDir dir("e2e-minigames");
    const GamesRun run = Play("", "--headless --no-render", TwoGamesAndTheirCoins(), 63 * 60, dir / "headless");
    EXPECT_EQ(ScenesAfterSplash(run.trace), (std::vector<std::string>{"Start", "StopTheLock", "StopTheLock", "Start", "ColorChange",
                                                                      "ColorChange", "Start", "StopTheLock", "Start"}));
    std::vector<std::string> help;
    for (const auto& e : ProgramRun::Events(run.trace, "dialog_opened")) help.push_back(e["headline"]);
    EXPECT_EQ(help, (std::vector<std::string>{"Dialog_HowToPlay", "Dialog_CongratsDoubledCoins", "Dialog_HowToPlay"}));
    EXPECT_EQ(Ends(run.trace), (std::vector<int>{5, 5, 0, 0, 5})) << "level 1 pays 5; the score carries over a restart, not past home";
    int pops = 0;
    for (const auto& e : ProgramRun::Events(run.trace, "sound_played")) pops += e["clip"] == "pop";
    EXPECT_EQ(pops, 3) << "every tap on a tile";
    EXPECT_EQ(MiniGameCoinSteps(run.trace), (std::vector<int>{10, 5}));
    EXPECT_EQ(Saved(run.data, false), 15) << "the trace's coins add up to the wallet";
    EXPECT_EQ(Saved(run.data, true), 0) << "nothing is left to claim";
}

// A Stop the Lock visit in a real window (on a virtual X server) ends as it does headless. A
// window's frames last what the machine makes them, so a tap timed to meet the needle at a dot
// may land a frame late there: this visit only misses, which no frame's length changes.
TEST(MiniGamesE2E, AVisitInAWindowEndsAsItDoesHeadless) {
    if (const std::string why = ProgramRun::WhyNoWindowReplay(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-minigames-window");
    nlohmann::json script = nlohmann::json::array();
    e2e::QuickTap(script, 2.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(script, 3.0, STOP_THE_LOCK_CARD);
    e2e::QuickTap(script, 4.0, e2e::HELP_OK);
    StartAndMiss(script, 6.0);
    e2e::QuickTap(script, 8.0, AGAIN);
    StartAndMiss(script, 10.0);
    e2e::QuickTap(script, 12.0, e2e::GAME_OVER_HOME);
    const int frames = 14 * 60;
    const GamesRun headless = Play("", "--headless --offline", script, frames, dir / "headless");
    const GamesRun window = Play(ProgramRun::IN_A_WINDOW, std::string("--offline ") + ProgramRun::WINDOW_SIZE, script, frames, dir / "window");
    EXPECT_EQ(ScenesAfterSplash(headless.trace), (std::vector<std::string>{"Start", "StopTheLock", "StopTheLock", "Start"}));
    EXPECT_EQ(Ends(headless.trace), (std::vector<int>{0, 0}));
    EXPECT_EQ(ScenesAfterSplash(window.trace), ScenesAfterSplash(headless.trace));
    EXPECT_EQ(Ends(window.trace), Ends(headless.trace));
}

namespace {

constexpr double ALLEY_BIRD_CARD[] = {0.778, 0.599};
constexpr double CATCH_THE_FOOD_CARD[] = {0.222, 0.235};
// In the sky of Alley Bird, clear of the house button and the score: a jump.
constexpr double ALLEY[] = {0.5, 0.5};
// On the lawn under the middle of the sky: the basket comes there and stays while it is held.
constexpr double LAWN[] = {0.5, 0.1};

/// Alley Bird from the room, a jump every 1.4 s until the bird meets an enemy, home; the claim
/// taken; then Catch the Food: the basket held in the middle for a while (the pieces from the
/// middle point fall into it), then left alone until the misses end the game, home, the claim.
nlohmann::json TheArcadeGamesAndTheirCoins() {
    nlohmann::json s = nlohmann::json::array();
    e2e::QuickTap(s, 2.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 3.0, ALLEY_BIRD_CARD);
    e2e::QuickTap(s, 4.0, e2e::HELP_OK);
    for (double t = 6.0; t < 30.0; t += 1.4) e2e::QuickTap(s, t, ALLEY);
    // The bird walks into a crab at 32 s.
    e2e::QuickTap(s, 36.0, e2e::GAME_OVER_HOME);
    e2e::QuickTap(s, 39.0, e2e::CLAIM);
    e2e::QuickTap(s, 41.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 42.0, CATCH_THE_FOOD_CARD);
    e2e::QuickTap(s, 43.0, e2e::HELP_OK);
    e2e::Tap(s, 45.5, LAWN, 14.0);
    e2e::QuickTap(s, 76.0, e2e::GAME_OVER_HOME);
    e2e::QuickTap(s, 79.0, e2e::CLAIM);
    return s;
}

}  // namespace

// Both physics games played by script to their end: the bird meets an enemy, the food is missed
// five times; each game's score comes home as coins once, and the save holds the sum.
TEST(MiniGamesE2E, AlleyBirdAndCatchTheFoodArePlayedToTheirEndAndPaidAtHome) {
    const test::TempDir dir("e2e-arcade");
    const GamesRun run = Play("", "--headless --no-render", TheArcadeGamesAndTheirCoins(), 81 * 60, dir / "headless");
    EXPECT_EQ(ScenesAfterSplash(run.trace), (std::vector<std::string>{"Start", "AlleyBird", "Start", "CatchTheFood", "Start"}));
    const std::vector<int> ends = Ends(run.trace);
    ASSERT_EQ(ends.size(), 2u) << "each game ends once";
    EXPECT_GT(ends[0], 0) << "the bird took coins on its way up";
    EXPECT_GT(ends[1], 0) << "the basket caught some food";
    int caught = 0, missed = 0;
    for (const auto& e : ProgramRun::Events(run.trace, "sound_played")) {
        caught += e["clip"] == "catch";
        missed += e["clip"] == "miss";
    }
    EXPECT_EQ(caught, ends[1]) << "the second game starts from nothing: the first was paid";
    EXPECT_EQ(missed, 5);
    EXPECT_EQ(MiniGameCoinSteps(run.trace), (std::vector<int>{ends[0], ends[1]}));
    EXPECT_EQ(Saved(run.data, false), ends[0] + ends[1]) << "the trace's coins add up to the wallet";
    EXPECT_EQ(Saved(run.data, true), 0) << "nothing is left to claim";
}
