#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace {

using e2e::Back;
using e2e::CoinSteps;
using e2e::First;
using e2e::FrameOf;
using e2e::Progress;
using e2e::Rms;
using e2e::Tap;
using e2e::Touch;

// Screen fractions (y up) at 1280x720, beside the shared ones: the activities panel's "Brush
// teeth" row; in the bathroom the paste and mouthwash slots, the bottle on the counter, and
// where the finger holds the bottle for its mouth 50 px lower to be on his teeth.
constexpr double BRUSH_TEETH_ROW[] = {0.324, 0.576};
constexpr double PASTE_SLOT[] = {0.06, 0.444};
constexpr double MOUTHWASH_SLOT[] = {0.06, 0.278};
constexpr double BOTTLE[] = {0.844, 0.347};
constexpr double BOTTLE_AT_MOUTH[] = {0.5, 0.568};
constexpr double BRUSH_FROM = 16.5, BRUSH_UNTIL = 29.5;
constexpr int FRAMES = 2600;

// The second paste of the shelf: 20 coins from level 2, so a level-1 child pays twice that.
constexpr const char* BOUGHT_PASTE = "StrawberryPaste";
constexpr int GIFT = 500, BRUSHING_PAY = 25, PASTE_EARLY = 2 * 20, MOUTHWASH = 15;

/// The gift taken; from home through the activities panel to the sink; the second paste bought
/// before its level and chosen, the shop closed; the brush under the tube, its paste, 13 s of
/// small strokes on his teeth; a mouthwash bought and held at his mouth; the back key three
/// times: the showcase put away, the activities panel, then home.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, e2e::CARE);
    Tap(s, 6.0, BRUSH_TEETH_ROW);
    Tap(s, 9.0, PASTE_SLOT);
    Tap(s, 10.0, e2e::NEXT_ARROW);
    Tap(s, 11.0, e2e::ACTION_BUTTON);
    Tap(s, 12.0, e2e::DIALOG_BUTTON);
    Tap(s, 13.0, PASTE_SLOT);
    Tap(s, 14.0, e2e::CUP);
    Tap(s, 15.0, e2e::TUBE);
    e2e::Scrub(s, BRUSH_FROM, BRUSH_UNTIL, e2e::BRUSH_UNDER_TUBE, e2e::ON_HIS_MOUTH);
    Tap(s, 31.0, MOUTHWASH_SLOT);
    Tap(s, 32.0, e2e::ACTION_BUTTON);
    s.push_back(Touch(34.0, "down", BOTTLE));
    for (int k = 1; k <= 20; ++k) {
        const double f = k / 20.0;
        const double at[2] = {BOTTLE[0] + (BOTTLE_AT_MOUTH[0] - BOTTLE[0]) * f, BOTTLE[1] + (BOTTLE_AT_MOUTH[1] - BOTTLE[1]) * f};
        s.push_back(Touch(34.0 + f, "move", at));
    }
    s.push_back(Touch(35.6, "up", BOTTLE_AT_MOUTH));
    Back(s, 38.0);
    Back(s, 39.5);
    Back(s, 41.0);
    return s;
}

// A fresh save: the gift is taken, a paste above his level is bought at twice its price and
// chosen, he brushes with it from empty to full (the activity fills in steps, pays its 25 coins,
// the hygiene and level bars follow each step), a mouthwash is bought and he rinses, and the
// back key takes him home. Every coin is accounted for and the brushing is heard.
TEST(BrushingVisitE2E, TheGiftABoughtPasteCleanTeethARinseAndBackHome) {
    const test::TempDir dir("e2e-brushing");
    const auto audio = dir / "out.wav";
    const std::string args = "--headless --audio-out '" + audio.string() + "' --screenshot 1350:'" + (dir / "half.png").string() +
                             "' --screenshot 1800:'" + (dir / "clean.png").string() + "'";
    const auto lines = ProgramRun::Play("", args, Visit(), FRAMES, dir);

    std::vector<std::string> dialogs;
    for (const auto& e : ProgramRun::Events(lines, "dialog_opened")) dialogs.push_back(e["headline"]);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Dialog_InitialCoinsGiveaway", "Dialog_LockedItemText"}));
    for (const auto& e : ProgramRun::Events(lines, "dialog_closed")) EXPECT_EQ(e["result"], "ACCEPT") << e.dump();
    const int arrived = FrameOf(First(lines, "scene_loaded", {{"name", "Brushing"}}));
    ASSERT_GT(arrived, 0) << "opened from the activities panel";

    const auto pasteBought = First(lines, "analytics", {{"name", "ItemPurchased"}, {"parameter", "Brushing"}, {"value", BOUGHT_PASTE}});
    ASSERT_FALSE(pasteBought.empty()) << "the paste is bought in the bathroom";
    const int pasteChosen = FrameOf(First(lines, "analytics", {{"name", "Activity"}, {"value", BOUGHT_PASTE}}));
    EXPECT_GE(pasteChosen, FrameOf(pasteBought)) << "the bought paste is chosen";
    EXPECT_GT(FrameOf(First(lines, "anim_trigger", {{"trigger", "ApplyPaste"}})), pasteChosen) << "and squeezed on the brush";

    const auto brushing = Progress(lines, "Brushing"), hygiene = Progress(lines, "Hygiene"), level = Progress(lines, "Level");
    ASSERT_EQ(brushing.size(), 10u) << "from empty to full in steps";
    for (std::size_t i = 0; i < brushing.size(); ++i) EXPECT_NEAR(brushing[i].second, 0.1f * static_cast<float>(i + 1), 1e-5f) << i;
    ASSERT_EQ(hygiene.size(), brushing.size());
    ASSERT_EQ(level.size(), brushing.size());
    for (std::size_t i = 0; i < brushing.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hygiene[i].first, brushing[i].first) << "hygiene follows each step";
        EXPECT_EQ(level[i].first, brushing[i].first) << "and the level bar too";
        EXPECT_GT(hygiene[i].second, i ? hygiene[i - 1].second : 0.0f);
        EXPECT_GT(level[i].second, i ? level[i - 1].second : 0.0f);
    }

    const auto mouthwashBought = First(lines, "analytics", {{"name", "ItemPurchased"}, {"value", "MintMouthwash"}});
    ASSERT_FALSE(mouthwashBought.empty()) << "the mouthwash is bought";
    const int rinsed = FrameOf(First(lines, "anim_trigger", {{"trigger", "Mouthwash"}}));
    EXPECT_GT(rinsed, FrameOf(mouthwashBought)) << "he rinses with the bought mouthwash";

    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].coins, GIFT);
    EXPECT_EQ(steps[1].coins, -PASTE_EARLY);
    EXPECT_EQ(steps[1].frame, FrameOf(pasteBought)) << "paid when bought";
    EXPECT_EQ(steps[2].coins, BRUSHING_PAY);
    EXPECT_EQ(steps[2].frame, brushing.back().first) << "paid when the teeth are clean";
    EXPECT_EQ(steps[3].coins, -MOUTHWASH);
    EXPECT_EQ(steps[3].frame, FrameOf(mouthwashBought));
    const int last = ProgramRun::Events(lines, "coins").back()["balance"];
    EXPECT_EQ(last, GIFT + BRUSHING_PAY - PASTE_EARLY - MOUTHWASH);

    bool home = false;
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) home |= e["name"] == "Start" && FrameOf(e) > arrived;
    EXPECT_TRUE(home) << "back home";

    auto database = engine::Database::Open(ProgramRun::DataIn(dir) / "save.db");
    const engine::WalletStore wallet(*database, nullptr);
    EXPECT_EQ(wallet.Balance(), last) << "the saved balance is the one shown";
    EXPECT_EQ(wallet.ItemCount(BOUGHT_PASTE), 5 - 1) << "a lot of five, one used by the visit";
    EXPECT_EQ(wallet.ItemCount("MintPaste"), 5) << "the free paste was not the one used";
    EXPECT_EQ(wallet.ItemCount("MintMouthwash"), 3 - 1);

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(Rms(*sound, BRUSH_FROM + 1.0, BRUSH_FROM + 6.0), 4.0 * Rms(*sound, 0.2, 0.9)) << "the brushing is heard";
    for (const char* shot : {"half.png", "clean.png"}) EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

}  // namespace
