#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

// Named, not anonymous: the folder's files are compiled together, and its other visits have
// buttons and frame counts of the same names.
namespace GymVisit {

using e2e::Back;
using e2e::CoinSteps;
using e2e::ProgramRun;
using e2e::Progress;
using e2e::Rms;
using e2e::Scenes;
using e2e::Tap;

// Screen fractions (y up) at 1280x720, beside the shared ones: the activities panel's "Gym"
// tile and, in the gym, the speed control's plus button.
constexpr double GYM_TILE[] = {0.5, 0.43};
constexpr double FASTER[] = {0.859, 0.611};
constexpr double PLAY_AT = 10.0, FASTER_FROM = 11.0, FASTER_EVERY = 0.5;
// From half speed to full in five steps of 0.1.
constexpr int FASTER_TAPS = 5;
constexpr int FRAMES = 2460;

/// The gift taken; through the activities panel to the gym; the treadmill played, the slider
/// pushed to full speed with its plus button, run until the gym is full; the back key twice
/// (the activities panel, then home); the gym again, left by the house button.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, e2e::FITNESS);
    Tap(s, 6.0, GYM_TILE);
    Tap(s, PLAY_AT, e2e::ACTION_BUTTON);
    for (int i = 0; i < FASTER_TAPS; ++i) Tap(s, FASTER_FROM + FASTER_EVERY * i, FASTER);
    Back(s, 28.0);
    Back(s, 29.5);
    Tap(s, 32.0, e2e::FITNESS);
    Tap(s, 33.0, GYM_TILE);
    Tap(s, 38.0, e2e::HOUSE);
    return s;
}

// A fresh save: the gym from the activities panel, the treadmill run at full speed until the
// bar is full (25 coins), home by the back key at the cost of energy, and once more into the
// gym and home by the house button. The machine is heard as loud as it runs.
TEST(GymVisitE2E, TheTreadmillAtFullSpeedFillsTheGymAndBothWaysLeadHome) {
    const test::TempDir dir("e2e-gym");
    const auto audio = dir / "out.wav";
    const auto lines = ProgramRun::Play("", "--headless --audio-out '" + audio.string() + "'", Visit(), FRAMES, dir);

    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Gym", "Start", "Gym", "Start"}));

    const auto gym = Progress(lines, "Gym");
    ASSERT_EQ(gym.size(), 10u) << "ten steps of a tenth";
    for (std::size_t i = 0; i < gym.size(); ++i) EXPECT_NEAR(gym[i].second, 0.1f * static_cast<float>(i + 1), 1e-5f) << i;
    // At full speed a tenth takes 1.5 s: 90 frames between steps once the plus taps are done.
    for (std::size_t i = 4; i + 1 < gym.size(); ++i) EXPECT_NEAR(gym[i + 1].first - gym[i].first, 90, 1) << i;
    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 2u) << "the gift and the full gym";
    EXPECT_EQ(steps[1].coins, 25);
    EXPECT_EQ(steps[1].frame, gym.back().first) << "paid as it fills";

    const auto energy = Progress(lines, "Energy");
    ASSERT_FALSE(energy.empty());
    EXPECT_NEAR(energy.back().second, 0.3f, 1e-5f) << "a workout of more than half costs 0.2 energy, once";

    auto database = engine::Database::Open(dir / "data" / "save.db");
    const engine::KeyValueStore store(*database);
    EXPECT_FLOAT_EQ(store.GetFloat("ActivityProgress_Gym").value_or(-1.0f), 1.0f) << "the full gym is saved";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    const double still = Rms(*sound, 8.0, 9.5);
    const double half = Rms(*sound, PLAY_AT + 0.3, FASTER_FROM - 0.1);
    const double full = Rms(*sound, 15.0, 20.0);
    EXPECT_GT(half, 4.0 * still) << "the treadmill is heard once it runs";
    EXPECT_GT(full, 1.5 * half) << "louder at full speed";
}

}  // namespace GymVisit
