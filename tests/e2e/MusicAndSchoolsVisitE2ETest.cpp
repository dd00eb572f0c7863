#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

// Named, not anonymous: the folder is compiled as one unit, and these names are common.
namespace music_e2e {

// Screen fractions (y up) at 1280x720, beside the shared ones. At home: the "Fitness" group
// button, the activities panel's first three cards. In every activity: the showcase's action
// button and previous arrow, the house button. In the music room: the mode switch and the row
// of pads; in the classrooms: the light switch.
constexpr double FITNESS[] = {0.894, 0.347};
constexpr double FIRST_CARD[] = {0.258, 0.43};
constexpr double SECOND_CARD[] = {0.419, 0.43};
constexpr double THIRD_CARD[] = {0.58, 0.43};
constexpr double PLAY[] = {0.598, 0.125};
constexpr double PREVIOUS_ARROW[] = {0.241, 0.201};
constexpr double HOUSE[] = {0.113, 0.801};
constexpr double MODE_SWITCH[] = {0.82, 0.56};
constexpr double PADS_Y = 0.16;
constexpr double PADS_X[] = {0.32, 0.47, 0.62, 0.77};
constexpr double LIGHT_SWITCH[] = {0.793, 0.542};
constexpr double SONG_FROM = 9.2, PADS_FROM = 17.5, RHYME_FROM = 67.2;
constexpr int PADS = 36;
constexpr int FRAMES = 5900;
constexpr int GIFT = 500, ACTIVITY_PAY = 25, ROBOT_DANCE_EARLY = 2 * 60;

using e2e::Back;
using e2e::CoinSteps;
using e2e::Count;
using e2e::Rms;
using e2e::Scenes;
using e2e::Tap;

/// The gift taken; the music room from the School cards: the drum's song, then the pads struck
/// until the bar is full, the back key home; the dance floor from the Fitness cards: the happy
/// dance, the robot dance bought before its level (it starts at once), the happy dance again in
/// the middle of it, the house button home; the rhyme school: Twinkle Twinkle, the light off and
/// on again, the house home; the acting school: the lion, the back key home.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, e2e::DIALOG_BUTTON);
    Tap(s, 5.0, e2e::SCHOOL);
    Tap(s, 6.0, FIRST_CARD);
    Tap(s, SONG_FROM - 0.2, PLAY);
    Tap(s, 16.5, MODE_SWITCH);
    for (int i = 0; i < PADS; ++i) {
        const double at[2] = {PADS_X[i % 4], PADS_Y};
        Tap(s, PADS_FROM + 0.35 * i, at, 0.3);
    }
    for (const double t : {31.0, 32.0, 33.0}) Back(s, t);
    Tap(s, 35.0, FITNESS);
    Tap(s, 36.0, THIRD_CARD);
    Tap(s, 39.0, PLAY);
    Tap(s, 46.5, e2e::NEXT_ARROW);
    Tap(s, 47.0, PLAY);
    Tap(s, 48.0, e2e::DIALOG_BUTTON);
    Tap(s, 51.5, PREVIOUS_ARROW);
    Tap(s, 52.0, PLAY);
    Tap(s, 60.0, HOUSE);
    Tap(s, 63.0, e2e::SCHOOL);
    Tap(s, 64.0, SECOND_CARD);
    Tap(s, RHYME_FROM - 0.2, PLAY);
    Tap(s, 72.0, LIGHT_SWITCH);
    Tap(s, 75.0, LIGHT_SWITCH);
    Tap(s, 80.0, HOUSE);
    Tap(s, 83.0, e2e::SCHOOL);
    Tap(s, 84.0, THIRD_CARD);
    Tap(s, 87.0, PLAY);
    for (const double t : {94.0, 95.0, 96.0}) Back(s, t);
    return s;
}

/// The last value the trace gave the progress `name`; -1 when it gave none.
float LastProgress(const std::vector<nlohmann::json>& lines, const std::string& name) {
    float value = -1.0f;
    for (const auto& e : ProgramRun::Events(lines, "progress"))
        if (e["name"] == name) value = e["value"].get<float>();
    return value;
}

/// The coins each change of the balance added, from an empty wallet.
std::vector<int> CoinsAdded(const std::vector<nlohmann::json>& lines) {
    std::vector<int> added;
    for (const auto& step : CoinSteps(lines)) added.push_back(step.coins);
    return added;
}

std::vector<nlohmann::json> PlayVisit(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    return ProgramRun::Play(launcher, args + " --offline", Visit(), FRAMES, dir);
}

}  // namespace music_e2e


// A fresh save visits the music room, the dance floor and both classrooms by script: the song
// and the pads fill the music bar and pay, two whole dances and one lesson in each classroom
// fill their thirds, the robot dance is bought early and danced at once, every way out leads
// home; the song, the notes and the rhyme are heard.
TEST(MusicAndSchoolsVisitE2E, TheSongThePadsTheDancesAndTheLessons) {
    const test::TempDir dir("e2e-music");
    const auto lines = music_e2e::PlayVisit("", "--headless --audio-out '" + (dir / "out.wav").string() + "'", dir);
    EXPECT_EQ(music_e2e::Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "MusicSchool", "Start", "Dance", "Start", "RhymeSchool",
                                                       "Start", "ActingSchool", "Start"}));
    EXPECT_EQ(music_e2e::LastProgress(lines, "MusicSchool"), 1.0f);
    EXPECT_NEAR(music_e2e::LastProgress(lines, "Dance"), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(music_e2e::LastProgress(lines, "RhymeSchool"), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(music_e2e::LastProgress(lines, "ActingSchool"), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(music_e2e::CoinsAdded(lines), (std::vector<int>{music_e2e::GIFT, music_e2e::ACTIVITY_PAY, -music_e2e::ROBOT_DANCE_EARLY}));

    EXPECT_EQ(music_e2e::Count(lines, "sound_played", "clip", "song_drum"), 1);
    EXPECT_GE(music_e2e::Count(lines, "sound_played", "kind", "note"), music_e2e::PADS - 1) << "every pad sounds";
    for (const char* trigger : {"HappyDance", "RobotDance", "TwinkleStar", "LionAct"})
        EXPECT_GE(music_e2e::Count(lines, "anim_trigger", "trigger", trigger), 1) << trigger;
    EXPECT_EQ(music_e2e::Count(lines, "sound_played", "clip", "TwinkleStar_en"), 1);

    const auto sound = engine::ReadSoundFile(dir / "out.wav");
    ASSERT_TRUE(sound.has_value());
    const double home = music_e2e::Rms(*sound, 2.0, 3.5);
    EXPECT_GT(music_e2e::Rms(*sound, music_e2e::SONG_FROM + 0.5, music_e2e::SONG_FROM + 5.0), 3.0 * home) << "the song is heard";
    EXPECT_GT(music_e2e::Rms(*sound, music_e2e::PADS_FROM, music_e2e::PADS_FROM + 10.0), 3.0 * home) << "the pads are heard";
    EXPECT_GT(music_e2e::Rms(*sound, music_e2e::RHYME_FROM + 0.5, music_e2e::RHYME_FROM + 6.0), 3.0 * home) << "the rhyme is heard";
}

// The same visit in a real window (on a virtual X server) reaches the same scenes, fills the
// same bars and pays the same coins.
TEST(MusicAndSchoolsVisitE2E, InAWindowTheVisitReachesTheSameEnd) {
    if (const std::string why = ProgramRun::WhyNoWindowReplay(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-music-window");
    const auto headless = music_e2e::PlayVisit("", "--headless", dir / "headless");
    const auto window = music_e2e::PlayVisit(ProgramRun::IN_A_WINDOW, ProgramRun::WINDOW_SIZE, dir / "window");
    EXPECT_EQ(music_e2e::Scenes(window), music_e2e::Scenes(headless));
    for (const char* activity : {"MusicSchool", "Dance", "RhymeSchool", "ActingSchool"})
        EXPECT_EQ(music_e2e::LastProgress(window, activity), music_e2e::LastProgress(headless, activity)) << activity;
    EXPECT_EQ(music_e2e::CoinsAdded(window), music_e2e::CoinsAdded(headless));
}
