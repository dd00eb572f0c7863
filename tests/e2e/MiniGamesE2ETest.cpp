#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/CoinCollector.h"

using e2e::ProgramRun;

namespace {

// Screen fractions (y up) at 1280x720.
constexpr double GAMES_BUTTON[] = {0.082, 0.146};
constexpr double STOP_THE_LOCK_CARD[] = {0.222, 0.599};
constexpr double COLOR_CHANGE_CARD[] = {0.5, 0.599};
constexpr double HELP_OK[] = {0.5, 0.151};
constexpr double AGAIN[] = {0.383, 0.354};
constexpr double HOME[] = {0.617, 0.354};
constexpr double CLAIM[] = {0.348, 0.2625};
constexpr double WATCH[] = {0.652, 0.2625};
constexpr double DIALOG_BUTTON[] = {0.5, 0.3};
// Below the lock: anywhere there is a tap of Stop the Lock.
constexpr double LOCK[] = {0.5, 0.3};
// The first two tiles of Color Change's first board.
constexpr double FIRST_TILE[] = {0.373, 0.594};
constexpr double SECOND_TILE[] = {0.5, 0.594};

void Tap(nlohmann::json& script, double t, const double (&at)[2], double hold = 0.05) {
    script.push_back({{"t", t}, {"touch", "down"}, {"x", at[0]}, {"y", at[1]}});
    script.push_back({{"t", t + hold}, {"touch", "up"}, {"x", at[0]}, {"y", at[1]}});
}

// The needle set off and a tap at once after it, long before it reaches any dot.
void StartAndMiss(nlohmann::json& script, double t) {
    Tap(script, t, LOCK, 0.01);
    Tap(script, t + 0.03, LOCK, 0.01);
}

// Stop the Lock: a hit clears level 1 (the needle reaches a dot 30 to 90 degrees off in at
// most 0.68 s; 0.45 s in it is within a dot's width of nearly every one), a miss on level 2,
// again, a miss, home.
void StopTheLockVisit(nlohmann::json& s) {
    Tap(s, 2.0, GAMES_BUTTON);
    Tap(s, 3.0, STOP_THE_LOCK_CARD);
    Tap(s, 4.0, HELP_OK);
    Tap(s, 6.0, LOCK);
    Tap(s, 6.45, LOCK);
    StartAndMiss(s, 8.5);
    Tap(s, 10.5, AGAIN);
    StartAndMiss(s, 12.5);
    Tap(s, 14.5, HOME);
}

/// Both games played by script, home after each: the first claim doubled by the clip, the
/// second taken as it is.
nlohmann::json TwoGamesAndTheirCoins() {
    nlohmann::json s = nlohmann::json::array();
    StopTheLockVisit(s);
    Tap(s, 17.0, WATCH);
    Tap(s, 31.0, DIALOG_BUTTON);
    // Color Change: three taps on tiles, the clock runs out, again, it runs out, home.
    Tap(s, 32.0, GAMES_BUTTON);
    Tap(s, 33.0, COLOR_CHANGE_CARD);
    Tap(s, 34.0, HELP_OK);
    Tap(s, 36.0, FIRST_TILE);
    Tap(s, 36.5, FIRST_TILE);
    Tap(s, 37.0, SECOND_TILE);
    Tap(s, 41.5, AGAIN);
    Tap(s, 49.0, HOME);
    // Stop the Lock again: no help this time; a hit, a miss, home by the back key.
    Tap(s, 51.0, GAMES_BUTTON);
    Tap(s, 52.0, STOP_THE_LOCK_CARD);
    Tap(s, 54.0, LOCK);
    Tap(s, 54.45, LOCK);
    StartAndMiss(s, 56.5);
    s.push_back({{"t", 58.5}, {"key", "back"}});
    Tap(s, 61.0, CLAIM);
    return s;
}

struct GamesRun {
    std::vector<nlohmann::json> trace;
    std::filesystem::path data;
};

GamesRun Play(const std::string& launcher, const std::string& args, const nlohmann::json& script, int frames, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.json") << script.dump();
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    const auto trace = dir / "trace.jsonl";
    const std::string command = launcher + " '" + BIMBLY_PROGRAM + "' " + args + " --frames " + std::to_string(frames) + " --script '" +
                                (dir / "script.json").string() + "' --data-dir '" + (dir / "data").string() + "' --trace '" +
                                trace.string() + "' > '" + (dir / "out.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {ProgramRun::ReadTrace(trace), dir / "data"};
}

std::vector<std::string> Scenes(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> scenes;
    for (const auto& e : ProgramRun::Events(trace, "scene_loaded"))
        if (e["name"] != "Boot" && e["name"] != "Splash") scenes.push_back(e["name"]);
    return scenes;
}

std::vector<int> Ends(const std::vector<nlohmann::json>& trace) {
    std::vector<int> scores;
    for (const auto& e : ProgramRun::Events(trace, "minigame_over")) scores.push_back(e["score"]);
    return scores;
}

// What each change of the balance added, from an empty wallet.
std::vector<int> CoinSteps(const std::vector<nlohmann::json>& trace) {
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
    EXPECT_EQ(Scenes(run.trace), (std::vector<std::string>{"Start", "StopTheLock", "StopTheLock", "Start", "ColorChange", "ColorChange",
                                                           "Start", "StopTheLock", "Start"}));
    std::vector<std::string> help;
    for (const auto& e : ProgramRun::Events(run.trace, "dialog_opened")) help.push_back(e["headline"]);
    EXPECT_EQ(help, (std::vector<std::string>{"Dialog_HowToPlay", "Dialog_CongratsDoubledCoins", "Dialog_HowToPlay"}));
    EXPECT_EQ(Ends(run.trace), (std::vector<int>{5, 5, 0, 0, 5})) << "level 1 pays 5; the score carries over a restart, not past home";
    int pops = 0;
    for (const auto& e : ProgramRun::Events(run.trace, "sound_played")) pops += e["clip"] == "pop";
    EXPECT_EQ(pops, 3) << "every tap on a tile";
    EXPECT_EQ(CoinSteps(run.trace), (std::vector<int>{10, 5}));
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
    Tap(script, 2.0, GAMES_BUTTON);
    Tap(script, 3.0, STOP_THE_LOCK_CARD);
    Tap(script, 4.0, HELP_OK);
    StartAndMiss(script, 6.0);
    Tap(script, 8.0, AGAIN);
    StartAndMiss(script, 10.0);
    Tap(script, 12.0, HOME);
    const int frames = 14 * 60;
    const GamesRun headless = Play("", "--headless --offline", script, frames, dir / "headless");
    const GamesRun window = Play(ProgramRun::IN_A_WINDOW, std::string("--offline ") + ProgramRun::WINDOW_SIZE, script, frames, dir / "window");
    EXPECT_EQ(Scenes(headless.trace), (std::vector<std::string>{"Start", "StopTheLock", "StopTheLock", "Start"}));
    EXPECT_EQ(Ends(headless.trace), (std::vector<int>{0, 0}));
    EXPECT_EQ(Scenes(window.trace), Scenes(headless.trace));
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
    Tap(s, 2.0, GAMES_BUTTON);
    Tap(s, 3.0, ALLEY_BIRD_CARD);
    Tap(s, 4.0, HELP_OK);
    for (double t = 6.0; t < 30.0; t += 1.4) Tap(s, t, ALLEY);
    // The bird walks into a crab at 32 s.
    Tap(s, 36.0, HOME);
    Tap(s, 39.0, CLAIM);
    Tap(s, 41.0, GAMES_BUTTON);
    Tap(s, 42.0, CATCH_THE_FOOD_CARD);
    Tap(s, 43.0, HELP_OK);
    Tap(s, 45.5, LAWN, 14.0);
    Tap(s, 76.0, HOME);
    Tap(s, 79.0, CLAIM);
    return s;
}

}  // namespace

// Both physics games played by script to their end: the bird meets an enemy, the food is missed
// five times; each game's score comes home as coins once, and the save holds the sum.
TEST(MiniGamesE2E, AlleyBirdAndCatchTheFoodArePlayedToTheirEndAndPaidAtHome) {
    const test::TempDir dir("e2e-arcade");
    const GamesRun run = Play("", "--headless --no-render", TheArcadeGamesAndTheirCoins(), 81 * 60, dir / "headless");
    EXPECT_EQ(Scenes(run.trace), (std::vector<std::string>{"Start", "AlleyBird", "Start", "CatchTheFood", "Start"}));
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
    EXPECT_EQ(CoinSteps(run.trace), (std::vector<int>{ends[0], ends[1]}));
    EXPECT_EQ(Saved(run.data, false), ends[0] + ends[1]) << "the trace's coins add up to the wallet";
    EXPECT_EQ(Saved(run.data, true), 0) << "nothing is left to claim";
}
