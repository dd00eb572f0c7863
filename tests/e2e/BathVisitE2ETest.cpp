#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/BathGestures.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace {

// Where things are, as screen fractions (y up) at 1280x720, beside the shared ones: the "Bath
// time" row at home; in the bath the temperature dial and its slider's hot and cold ends.
constexpr double BATH_ROW[] = {0.419, 0.528};
constexpr double BATH_DIAL[] = {e2e::bath::X(4.1), e2e::bath::Y(-0.5)};
constexpr double DIAL_HOT[] = {730.0 / 1280.0, 50.0 / 720.0};
constexpr double DIAL_COLD[] = {1070.0 / 1280.0, 50.0 / 720.0};
constexpr int BATH_FRAMES = 2900;

/// The gift; Care, Bath time; the soap tapped forward and rubbed over every bubble; the shower
/// in water just right, then hot, then cold (the dial turned between), until he is clean;
/// the back key until he is home.
nlohmann::json BathVisit() {
    nlohmann::json s = nlohmann::json::array();
    e2e::Tap(s, 4.0, e2e::DIALOG_BUTTON);
    e2e::Tap(s, 5.0, e2e::CARE);
    e2e::Tap(s, 6.0, BATH_ROW);
    e2e::bath::SoapAllOver(s, 10.0);
    e2e::bath::Shower(s, 16.5, 23.5);
    e2e::Tap(s, 24.5, BATH_DIAL);
    e2e::Tap(s, 25.5, DIAL_HOT);
    e2e::bath::Shower(s, 26.5, 32.0);
    e2e::Tap(s, 33.0, BATH_DIAL);
    e2e::Tap(s, 34.0, DIAL_COLD);
    e2e::bath::Shower(s, 35.0, 42.0);
    for (const double back : {44.0, 45.5, 47.0}) e2e::Back(s, back);
    return s;
}

/// His own clips, in the order he said them.
std::vector<std::string> HisBathSounds(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> clips;
    for (const auto& e : ProgramRun::Events(lines, "sound_played"))
        if (e["player"] == "Bimbly") clips.push_back(e["clip"]);
    return clips;
}

/// The run's trace, after `<launcher> bimbly <args>` played the bath visit on a fresh save in `dir`.
std::vector<nlohmann::json> PlayTheBath(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    return ProgramRun::Play(launcher, args, BathVisit(), BATH_FRAMES, dir);
}

}  // namespace

// A fresh save: the gift, Care, Bath time; soap all over him, the shower in each temperature,
// clean, and home by the back key. The bath fills in steps from 0 to 1 with Hygiene and the
// level bar after each, pays its 25 coins once, and the water and his voice are heard.
TEST(BathVisitE2E, TheGiftSoapAllOverEachTemperatureCleanAndHome) {
    const test::TempDir dir("e2e-bath");
    const auto audio = dir / "out.wav";
    const auto lines = PlayTheBath("", "--headless --audio-out '" + audio.string() + "'", dir);

    EXPECT_EQ(e2e::Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Bathroom", "Start"}));
    const auto bath = e2e::Progress(lines, "Bathroom"), hygiene = e2e::Progress(lines, "Hygiene"), level = e2e::Progress(lines, "Level");
    ASSERT_EQ(bath.size(), 10u) << "from empty to full in steps";
    ASSERT_EQ(hygiene.size(), bath.size());
    ASSERT_EQ(level.size(), bath.size());
    for (std::size_t i = 0; i < bath.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bath[i].second, 0.1f * static_cast<float>(i + 1), 1e-5f);
        EXPECT_EQ(hygiene[i].first, bath[i].first) << "hygiene follows each step";
        EXPECT_EQ(level[i].first, bath[i].first) << "and the level bar too";
        EXPECT_GT(hygiene[i].second, i ? hygiene[i - 1].second : 0.0f);
        EXPECT_GT(level[i].second, i ? level[i - 1].second : 0.0f);
    }

    std::vector<int> balances;
    for (const auto& e : ProgramRun::Events(lines, "coins")) balances.push_back(e["balance"]);
    EXPECT_EQ(balances, (std::vector<int>{500, 525})) << "the gift, then the bath's pay";
    EXPECT_EQ(e2e::FrameOf(ProgramRun::Events(lines, "coins").back()), bath.back().first) << "paid when he is clean";

    // He giggles at the foam, and each water has its sound: warm fun, hot, cold; then clean.
    const auto clips = HisBathSounds(lines);
    for (const char* clip : {"giggle", "wheee", "phew", "brrr", "squeaky"})
        EXPECT_NE(std::find(clips.begin(), clips.end(), clip), clips.end()) << clip;

    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), 525) << "the saved balance is the one shown";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    const double room = e2e::Rms(*sound, 8.0, 10.0);
    EXPECT_GT(room, 0.0) << "the tub's water laps under everything";
    EXPECT_GT(e2e::Rms(*sound, 18.0, 23.0), 2.0 * room) << "the shower is heard";
    EXPECT_GT(e2e::Rms(*sound, 35.1, 36.5), 2.0 * room) << "and so is he, shivering";
}

// The same bath played in a real window (on a virtual X server) reaches the same end.
TEST(BathVisitE2E, TheSameBathInAWindowReachesTheSameEnd) {
    if (const std::string why = ProgramRun::WhyNoWindowReplay(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-bath-window");
    const auto lines = PlayTheBath(ProgramRun::IN_A_WINDOW, std::string("--offline ") + ProgramRun::WINDOW_SIZE, dir);
    EXPECT_EQ(e2e::Scenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Bathroom", "Start"}));
    const auto bath = e2e::Progress(lines, "Bathroom");
    ASSERT_FALSE(bath.empty());
    EXPECT_EQ(bath.back().second, 1.0f) << "clean in the window too";
    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), 525);
}
