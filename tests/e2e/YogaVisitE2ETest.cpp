#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"

// Named, not anonymous: the folder's files are compiled together, and its other visits have
// buttons and frame counts of the same names.
namespace YogaVisit {

using e2e::Back;
using e2e::CoinSteps;
using e2e::First;
using e2e::FrameOf;
using e2e::ProgramRun;
using e2e::Progress;
using e2e::Rms;
using e2e::Scenes;
using e2e::Tap;

// Screen fractions (y up) at 1280x720, beside the shared ones: the activities panel's "Yoga"
// tile; in the room the poses' and the massages' slots, the ball on its shelf and his back as he
// lies on the mat.
constexpr double YOGA_TILE[] = {0.336, 0.43};
constexpr double POSES_SLOT[] = {0.06, 0.61};
constexpr double MASSAGES_SLOT[] = {0.06, 0.44};
constexpr double BALL[] = {0.797, 0.5};
constexpr double HIS_BACK[] = {0.5, 0.33};
// The first tree pose from the shop that opens with the room, two more from its slot.
constexpr double POSES_AT[] = {10.0, 16.5, 23.0};
constexpr int FRAMES = 2520;

/// The gift taken; through the activities panel to the yoga room; the tree pose played three
/// times; the massage with the ball played and the ball stroked over him; the back key twice.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, e2e::FITNESS);
    Tap(s, 6.0, YOGA_TILE);
    Tap(s, POSES_AT[0], e2e::ACTION_BUTTON);
    for (const double t : {POSES_AT[1], POSES_AT[2]}) {
        Tap(s, t, POSES_SLOT);
        Tap(s, t + 0.6, e2e::ACTION_BUTTON);
    }
    Tap(s, 30.0, MASSAGES_SLOT);
    Tap(s, 31.0, e2e::ACTION_BUTTON);
    e2e::Drag(s, 33.0, BALL, HIS_BACK, 3.0);
    Back(s, 38.0);
    Back(s, 39.5);
    return s;
}

// A fresh save: three tree poses fill the yoga room in tenths and pay; the massage lays him
// down; home by the back key. The room's calm music is heard.
TEST(YogaVisitE2E, ThreeTreePosesFillTheRoomThenAMassageAndHome) {
    const test::TempDir dir("e2e-yoga");
    const auto audio = dir / "out.wav";
    const auto lines = ProgramRun::Play("", "--headless --audio-out '" + audio.string() + "'", Visit(), FRAMES, dir);

    EXPECT_EQ(Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Yoga", "Start"}));

    std::vector<int> poses;
    for (const auto& e : ProgramRun::Events(lines, "anim_trigger"))
        if (e["trigger"] == "TreePose") poses.push_back(FrameOf(e));
    ASSERT_EQ(poses.size(), 3u) << "one trigger a pose";
    const auto yoga = Progress(lines, "Yoga");
    ASSERT_GE(yoga.size(), 10u);
    EXPECT_EQ(yoga[9].second, 1.0f);
    EXPECT_LT(yoga[9].first, 30 * 60) << "full within the three poses";
    const auto steps = CoinSteps(lines);
    ASSERT_EQ(steps.size(), 2u) << "the gift and the full room";
    EXPECT_EQ(steps[1].coins, 25);
    EXPECT_EQ(steps[1].frame, yoga[9].first);
    EXPECT_FALSE(First(lines, "anim_trigger", {{"trigger", "MassageBall"}}).empty()) << "the massage is played";

    const auto music = First(lines, "sound_played", {{"clip", "yoga"}});
    EXPECT_FALSE(music.empty()) << "the yoga music";
    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(Rms(*sound, 12.0, 16.0), 0.01) << "heard in the room";
}

}  // namespace YogaVisit
