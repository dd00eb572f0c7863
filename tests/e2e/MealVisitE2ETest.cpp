#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

// Named, not anonymous: the folder's files are compiled together, and its other visits have
// buttons and frame counts of the same names.
namespace MealVisit {

using e2e::Back;
using e2e::CoinSteps;
using e2e::First;
using e2e::FrameOf;
using e2e::ProgramRun;
using e2e::Progress;
using e2e::Rms;
using e2e::Scenes;
using e2e::Tap;

// Screen fractions (y up) at 1280x720, beside the shared ones: the activities panel's
// "Breakfast" tile; at the table the food slot, the video badge on the showcase's picture, the
// tray's first hollow and his mouth.
constexpr double BREAKFAST_TILE[] = {0.258, 0.43};
constexpr double FOOD_SLOT[] = {0.06, 0.61};
constexpr double VIDEO_BADGE[] = {0.455, 0.111};
constexpr double TRAY_FIRST[] = {0.296, 0.118};
constexpr double HIS_MOUTH[] = {0.5, 0.5};
constexpr double FEED_FROM = 15.0, FEED_EVERY = 2.5, FEED_SECONDS = 1.6;
constexpr int BITES = 5;
constexpr int FRAMES = 3420;

// Bananas: 5 coins a lot of three, 0.15 of energy each: from half, four fill him and a fifth is refused.
constexpr const char* BOUGHT = "Banana";
constexpr const char* FREE = "Milk";
constexpr int GIFT = 500, LOT_PRICE = 5, LOTS = 2, LOT = 3;

/// The gift taken; through the activities panel to breakfast; two lots of bananas bought, the
/// shop closed; five bananas dragged from the tray to his mouth, the last refused; the shop
/// opened on the milk, its video watched to the end and the milk collected; the back key
/// three times: the shop away, the activities panel he came from, then home.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, e2e::FOOD);
    Tap(s, 6.0, BREAKFAST_TILE);
    Tap(s, 9.0, FOOD_SLOT);
    Tap(s, 10.0, e2e::NEXT_ARROW);
    Tap(s, 11.0, e2e::NEXT_ARROW);
    for (int lot = 0; lot < LOTS; ++lot) Tap(s, 12.0 + lot, e2e::ACTION_BUTTON);
    Tap(s, 14.0, FOOD_SLOT);
    for (int bite = 0; bite < BITES; ++bite) e2e::Drag(s, FEED_FROM + FEED_EVERY * bite, TRAY_FIRST, HIS_MOUTH, FEED_SECONDS);
    Tap(s, 28.0, FOOD_SLOT);
    Tap(s, 29.0, e2e::NEXT_ARROW);
    Tap(s, 30.0, VIDEO_BADGE);
    Tap(s, 31.0, e2e::DIALOG_BUTTON);
    Tap(s, 46.0, e2e::DIALOG_BUTTON);
    Back(s, 49.0);
    Back(s, 50.5);
    Back(s, 52.0);
    return s;
}

/// The trace of `<launcher> bimbly <args>` playing the visit on a fresh data folder in `dir`.
std::vector<nlohmann::json> PlayVisit(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    return ProgramRun::Play(launcher, args, Visit(), FRAMES, dir);
}

// A fresh save: the gift, breakfast from the activities panel, two lots of bananas bought, fed
// piece by piece until his energy is full, one more refused, a milk for a video, back home.
// Every coin and every piece is accounted for in the trace and the save, and the eating is heard.
TEST(MealVisitE2E, TheGiftBoughtBananasFedUntilFullAFreeMilkAndBackHome) {
    const test::TempDir dir("e2e-meal");
    const auto audio = dir / "out.wav";
    const auto lines = PlayVisit("", "--headless --audio-out '" + audio.string() + "'", dir);
    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Breakfast", "Start"}));

    std::vector<int> bought;
    for (const auto& e : ProgramRun::Events(lines, "analytics"))
        if (e["name"] == "ItemPurchased" && e["value"] == BOUGHT && e["parameter"] == "Breakfast") bought.push_back(FrameOf(e));
    ASSERT_EQ(bought.size(), static_cast<std::size_t>(LOTS));
    int eaten = 0;
    for (const auto& e : ProgramRun::Events(lines, "analytics")) eaten += e["name"] == "FoodEaten" && e["value"] == BOUGHT ? 1 : 0;
    EXPECT_EQ(eaten, BITES - 1) << "four fill him, the fifth is refused";

    const auto energy = Progress(lines, "Energy");
    ASSERT_EQ(energy.size(), static_cast<std::size_t>(1 + BITES - 1)) << "loaded at half, then one line a bite";
    EXPECT_FLOAT_EQ(energy.front().second, 0.5f);
    for (std::size_t i = 1; i + 1 < energy.size(); ++i) EXPECT_NEAR(energy[i].second, 0.5f + 0.15f * static_cast<float>(i), 1e-5f) << i;
    EXPECT_EQ(energy.back().second, 1.0f);
    const auto full = First(lines, "sound_played", {{"clip", "full"}});
    EXPECT_GT(FrameOf(full), energy.back().first) << "the last banana is refused politely";

    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 1u + LOTS);
    EXPECT_EQ(steps[0].coins, GIFT);
    for (int lot = 0; lot < LOTS; ++lot) {
        EXPECT_EQ(steps[1 + lot].coins, -LOT_PRICE);
        EXPECT_EQ(steps[1 + lot].frame, bought[static_cast<std::size_t>(lot)]) << "paid when bought";
    }
    const int last = ProgramRun::Events(lines, "coins").back()["balance"];
    EXPECT_EQ(last, GIFT - LOTS * LOT_PRICE);

    const int watched = FrameOf(First(lines, "ad_screen", {{"screen", "rewarded_clip"}, {"result", "watched"}}));
    ASSERT_GT(watched, 0) << "the clip is played to its end";
    const auto earned = First(lines, "dialog_opened", {{"headline", "Dialog_YouEarned"}});
    EXPECT_GE(FrameOf(earned), watched) << "the milk only after the clip";

    auto database = engine::Database::Open(dir / "data" / "save.db");
    const engine::WalletStore wallet(*database, nullptr);
    EXPECT_EQ(wallet.Balance(), last) << "the saved balance is the one shown";
    EXPECT_EQ(wallet.ItemCount(BOUGHT), LOTS * LOT - (BITES - 1));
    EXPECT_EQ(wallet.ItemCount(FREE), LOT) << "a lot of milk for the video";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    for (int bite = 0; bite < BITES - 1; ++bite) {
        SCOPED_TRACE(bite);
        const double at = FEED_FROM + FEED_EVERY * bite + FEED_SECONDS;
        EXPECT_GT(Rms(*sound, at - 0.3, at + 1.4), 3.0 * Rms(*sound, FEED_FROM - 0.8, FEED_FROM - 0.1)) << "the bite is heard";
    }
    for (const char* clip : {"munch", "gulp", "yum"})
        EXPECT_FALSE(First(lines, "sound_played", {{"clip", clip}}).empty()) << clip;
}

// The same visit in a real window (on a virtual X server) reaches the same end: the same
// scenes, purchases, bites and energy.
TEST(MealVisitE2E, TheSameVisitInAWindowReachesTheSameEnd) {
    if (const std::string why = ProgramRun::WhyNoWindowReplay(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-meal-window");
    const auto headless = PlayVisit("", "--headless", dir / "headless");
    const auto window = PlayVisit(ProgramRun::IN_A_WINDOW, ProgramRun::WINDOW_SIZE, dir / "window");
    const auto summary = [](const std::vector<nlohmann::json>& lines) {
        std::vector<std::string> out = Scenes(lines);
        for (const auto& e : ProgramRun::Events(lines, "analytics"))
            if (e["name"] != "Rooms") out.push_back(e["name"].get<std::string>() + ":" + e["value"].get<std::string>());
        out.push_back("energy " + std::to_string(Progress(lines, "Energy").back().second));
        return out;
    };
    EXPECT_EQ(summary(window), summary(headless));
}

}  // namespace MealVisit
