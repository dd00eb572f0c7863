#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PictureRead.h"
#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

// Named, not anonymous: the folder's files are compiled together.
namespace RoomsVisit {

using e2e::Back;
using e2e::CoinSteps;
using e2e::First;
using e2e::ProgramRun;
using e2e::Progress;
using e2e::Scenes;
using e2e::Tap;

// Screen fractions (y up) at 1280x720, beside the shared ones. At home: the "Care" group and
// its "Bedtime" and "Dress up" tiles. In the bedroom: the light switch. In the shop's panel:
// the next arrow and the action button.
constexpr double CARE[] = {0.918, 0.597};
constexpr double BEDTIME_TILE[] = {0.58, 0.43};
constexpr double DRESS_TILE[] = {0.741, 0.43};
constexpr double LIGHT_SWITCH[] = {0.195, 0.542};
constexpr double NEXT_ARROW[] = {0.758, 0.2};
constexpr double ACTION_BUTTON[] = {0.594, 0.118};
/// In the bedroom with a shirt on: his chest, between his chin and the blanket.
constexpr float CHEST[] = {0.5f, 0.41f};
constexpr int GIFT = 500, ACTIVITY_PAY = 25, STRIPED_EARLY_PRICE = 60;

/// The trace of `bimbly --headless <args>` playing `script` on the data folder in `dir`.
std::vector<nlohmann::json> Play(const nlohmann::json& script, const std::string& args, int frames, const std::filesystem::path& dir) {
    return ProgramRun::Play("", "--headless " + args, script, frames, dir);
}

// A fresh save: the gift, bedtime from the activities panel, the light off, his sleep filled
// while he snores and paid for, the light on, the back key home (by the activities panel).
TEST(RoomsVisitE2E, BedtimeTheLightOffHisSleepFillsThePayTheLightOnAndHome) {
    const test::TempDir dir("e2e-bedtime");
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, CARE);
    Tap(s, 6.0, BEDTIME_TILE);
    Tap(s, 10.0, LIGHT_SWITCH);
    Tap(s, 32.0, LIGHT_SWITCH);
    // Back to the activities panel he came from, then home.
    Back(s, 35.0);
    Back(s, 36.5);
    const auto lines = Play(s, "--audio-out '" + (dir / "out.wav").string() + "'", 39 * 60, dir);
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Sleep", "Start"}));
    const auto sleep = Progress(lines, "Sleep");
    ASSERT_FALSE(sleep.empty());
    EXPECT_FLOAT_EQ(sleep.back().second, 1.0f);
    for (std::size_t i = 1; i < sleep.size(); ++i) EXPECT_GE(sleep[i].second, sleep[i - 1].second) << "it only fills";
    const auto snore = First(lines, "sound_played", {{"clip", "snore"}});
    EXPECT_GT(e2e::FrameOf(snore), 10 * 60) << "asleep after the switch";
    const auto sound = engine::ReadSoundFile(dir / "out.wav");
    ASSERT_TRUE(sound.has_value());
    const double snoredAt = snore.value("t", 0.0);
    EXPECT_GT(e2e::Rms(*sound, snoredAt, snoredAt + 1.0), 1.5 * e2e::Rms(*sound, 8.5, 9.8)) << "his snore is heard over the music";
    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].coins, GIFT);
    EXPECT_EQ(steps[1].coins, ACTIVITY_PAY) << "a full sleep pays";
    EXPECT_GE(steps[1].frame, sleep.back().first);
    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), GIFT + ACTIVITY_PAY);
}

// A fresh save: the gift, the wardrobe from the activities panel, the sailor shirt bought
// early (twice its price) and put on, home. Started again, he still wears it in the bedroom.
TEST(RoomsVisitE2E, AShirtBoughtInTheWardrobeIsStillOnHimAfterARestart) {
    const test::TempDir dir("e2e-wardrobe");
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, CARE);
    Tap(s, 6.0, DRESS_TILE);
    Tap(s, 10.0, NEXT_ARROW);
    Tap(s, 11.0, ACTION_BUTTON);
    Tap(s, 12.5, e2e::DIALOG_BUTTON);
    Back(s, 15.0);
    Back(s, 16.0);
    Back(s, 17.0);
    const auto lines = Play(s, "", 19 * 60, dir);
    const auto scenes = Scenes(lines);
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(scenes[3], "Dressing");
    EXPECT_EQ(scenes.back(), "Start");
    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].coins, -STRIPED_EARLY_PRICE);
    {
        auto database = engine::Database::Open(dir / "data" / "save.db");
        const engine::WalletStore wallet(*database, nullptr);
        EXPECT_EQ(wallet.ItemCount("StripedShirt"), 1);
        EXPECT_EQ(wallet.PlayerData("Shirts").value_or(nullptr), "StripedShirt");
    }
    const auto shot = dir / "dressed.png";
    Play(nlohmann::json::array(), "--scene Sleep --screenshot 100:'" + shot.string() + "'", 110, dir);
    const test::Rgb chest = test::PixelAt(shot, CHEST[0], CHEST[1]);
    EXPECT_GT(chest.b, chest.r + 40) << "the blue and white stripes, not his red shirt: " << chest.r << "," << chest.g << "," << chest.b;
}

// The playroom on a fresh save: the swing played three times with "Play" fills the bar and
// pays; the creak and his "wheee" are in the trace; the back key goes home.
TEST(RoomsVisitE2E, ThreeSwingsFillThePlayroomAndPay) {
    const test::TempDir dir("e2e-playroom");
    nlohmann::json s = nlohmann::json::array();
    for (const double t : {3.0, 8.0, 13.0}) Tap(s, t, ACTION_BUTTON);
    Back(s, 19.0);
    Back(s, 20.0);
    const auto lines = Play(s, "--scene Playroom", 22 * 60, dir);
    const auto played = Progress(lines, "Playroom");
    ASSERT_FALSE(played.empty());
    EXPECT_FLOAT_EQ(played.back().second, 1.0f);
    EXPECT_FALSE(First(lines, "sound_played", {{"clip", "wheee_swing"}}).empty());
    const auto steps = CoinSteps(lines);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().coins, ACTIVITY_PAY);
    EXPECT_EQ(Scenes(lines).back(), "Start");
}

}  // namespace RoomsVisit
