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
constexpr double FALL_SKY_HIGH_CARD[] = {0.5, 0.235};
constexpr double FALL_TUMBLE_DOWN_CARD[] = {0.778, 0.235};
/// Tumble Down's own "again", beside the house button.
constexpr double FALL_TUMBLE_AGAIN[] = {0.163, 0.89};

void FallHold(nlohmann::json& script, double t, const char* key, double seconds) {
    script.push_back({{"t", t}, {"key", key}, {"hold", seconds}});
}

/// Sky High: the boy steered left and right in short swings until the fifth cloud, home,
/// the coins claimed. Tumble Down: the ball nudged left off its ledges for a while, the game
/// started over at once by its own button, the ball left on its ledge until the thorns come,
/// home, the coins claimed.
nlohmann::json BothGamesToTheirEnd(double skyEnd, double tumbleEnd) {
    nlohmann::json s = nlohmann::json::array();
    e2e::QuickTap(s, 2.0, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, 3.0, FALL_SKY_HIGH_CARD);
    e2e::QuickTap(s, 4.0, e2e::HELP_OK);
    FallHold(s, 5.5, "left", 0.4);
    for (double t = 6.0; t + 1.2 < skyEnd; t += 1.2) {
        FallHold(s, t, "right", 0.5);
        FallHold(s, t + 0.6, "left", 0.5);
    }
    e2e::QuickTap(s, skyEnd + 1.0, e2e::GAME_OVER_HOME);
    e2e::QuickTap(s, skyEnd + 4.0, e2e::CLAIM);
    const double td = skyEnd + 6.0;
    e2e::QuickTap(s, td, e2e::GAMES_BUTTON);
    e2e::QuickTap(s, td + 1.0, FALL_TUMBLE_DOWN_CARD);
    e2e::QuickTap(s, td + 2.0, e2e::HELP_OK);
    for (double t = td + 3.5; t < td + 12.0; t += 1.0) FallHold(s, t, "left", 0.3);
    e2e::QuickTap(s, td + 13.0, FALL_TUMBLE_AGAIN);
    e2e::QuickTap(s, tumbleEnd + 1.0, e2e::GAME_OVER_HOME);
    e2e::QuickTap(s, tumbleEnd + 4.0, e2e::CLAIM);
    return s;
}

struct FallRun {
    std::vector<nlohmann::json> trace;
    std::filesystem::path data;
};

FallRun FallPlay(const nlohmann::json& script, int frames, const std::filesystem::path& dir, const std::string& shots) {
    ProgramRun::TakeTheFirstRunGift(ProgramRun::DataIn(dir));
    return {ProgramRun::Play("", "--headless " + shots, script, frames, dir), ProgramRun::DataIn(dir)};
}

}  // namespace

// Both falling games played by script from the room to their end: what each scored comes
// home as coins once, the trace's coins add up to the wallet in the save, and Tumble Down's
// own "again" starts it over keeping its score.
TEST(FallingGamesE2E, SkyHighAndTumbleDownArePlayedToTheirEndAndTheirScoresComeHomeAsCoins) {
    const test::TempDir dir("e2e-falling-games");
    constexpr double SKY_END = 56.0;
    constexpr double TUMBLE_END = 90.0;
    const FallRun run = FallPlay(BothGamesToTheirEnd(SKY_END, TUMBLE_END), 100 * 60, dir / "run", "--no-render");
    EXPECT_EQ(ScenesAfterSplash(run.trace), (std::vector<std::string>{"Start", "SkyHigh", "Start", "TumbleDown", "TumbleDown", "Start"}));
    std::vector<std::string> ended;
    std::vector<int> scores;
    for (const auto& e : ProgramRun::Events(run.trace, "minigame_over")) {
        ended.push_back(e["scene"]);
        scores.push_back(e["score"]);
    }
    ASSERT_EQ(ended, (std::vector<std::string>{"SkyHigh", "TumbleDown"})) << "each ends once; Tumble Down's again is no end";
    EXPECT_GT(scores[0], 0);
    EXPECT_GT(scores[1], 0);
    std::vector<int> balances;
    for (const auto& e : ProgramRun::Events(run.trace, "coins")) balances.push_back(e["balance"]);
    EXPECT_EQ(balances, (std::vector<int>{scores[0], scores[0] + scores[1]})) << "each score paid once, at home";
    int clouds = 0, bops = 0;
    for (const auto& e : ProgramRun::Events(run.trace, "sound_played")) {
        clouds += e["clip"] == "cloud_puff";
        bops += e["clip"] == "ball_bop";
    }
    EXPECT_EQ(clouds, 5) << "the fifth cloud ended it, and nothing after it counted";
    EXPECT_GT(bops, 3) << "the ball landed on its ledges";

    auto database = engine::Database::Open(run.data / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), scores[0] + scores[1]) << "the trace's coins add up to the wallet";
    EXPECT_EQ(engine::KeyValueStore(*database).GetInt(CoinCollector::KEY).value_or(-1), 0) << "nothing is left to claim";
}
