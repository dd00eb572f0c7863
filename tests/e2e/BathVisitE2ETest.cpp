#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace {

// Where things are, as screen fractions (y up) at 1280x720: the gift dialog's button, the
// "Care" group and its "Bath time" row at home; in the bath the soap on the rim and where a
// tap presents it, the shower on its hook, the temperature dial and its slider's hot and cold
// ends. The stage is 12.8 x 7.2 world units around the middle of the screen.
constexpr double GIFT_BUTTON[] = {0.5, 0.3};
constexpr double CARE_GROUP[] = {0.894, 0.6};
constexpr double BATH_ROW[] = {0.419, 0.528};
constexpr double DIAL_HOT[] = {730.0 / 1280.0, 50.0 / 720.0};
constexpr double DIAL_COLD[] = {1070.0 / 1280.0, 50.0 / 720.0};
constexpr int BATH_FRAMES = 2900;
double BathStageX(double x) { return (x + 6.4) / 12.8; }
double BathStageY(double y) { return (y + 3.6) / 7.2; }

/// The bubbles' places on him, in his figure's units (he is drawn 1.5 times that, from his feet at y -4.3).
constexpr double BATH_BUBBLES[][2] = {{0.0, 4.3},    {-0.6, 4.2},  {0.6, 4.2},   {-1.05, 3.9}, {1.05, 3.9},  {-1.3, 3.35}, {1.3, 3.35},
                                 {-1.25, 2.8},  {1.25, 2.8},  {-0.75, 2.5}, {0.75, 2.5},  {-0.3, 2.35}, {0.3, 2.35},  {0.0, 2.1},
                                 {-0.95, 2.15}, {0.95, 2.15}, {-0.55, 1.95}, {0.55, 1.95}, {-1.35, 2.0}, {1.35, 2.0}};

struct BathScript {
    nlohmann::json lines = nlohmann::json::array();
    void Finger(double t, const char* kind, double x, double y) { lines.push_back({{"t", t}, {"touch", kind}, {"x", x}, {"y", y}}); }
    void Tap(double t, const double (&at)[2]) {
        Finger(t, "down", at[0], at[1]);
        Finger(t + 0.1, "up", at[0], at[1]);
    }
    /// The shower picked off its hook and swept over his head from `from` to `until` seconds.
    void Shower(double from, double until) {
        Finger(from, "down", BathStageX(2.85), BathStageY(1.3));
        int i = 0;
        for (double t = from + 0.1; t < until; t += 0.1, ++i) Finger(t, "move", BathStageX(1.8 * std::sin(i * 0.12)), BathStageY(2.8));
        Finger(until, "up", BathStageX(0.0), BathStageY(2.8));
    }
};

/// The gift; Care, Bath time; the soap tapped forward and rubbed over every bubble; the shower
/// in water just right, then hot, then cold (the dial turned between), until he is clean;
/// the back key until he is home.
nlohmann::json BathVisit() {
    BathScript s;
    s.Tap(4.0, GIFT_BUTTON);
    s.Tap(5.0, CARE_GROUP);
    s.Tap(6.0, BATH_ROW);
    s.Tap(10.0, {BathStageX(-3.45), BathStageY(-0.88)});
    double t = 11.5;
    s.Finger(t, "down", BathStageX(-2.6), BathStageY(0.2));
    for (const auto& spot : BATH_BUBBLES) s.Finger(t += 0.15, "move", BathStageX(1.5 * spot[0]), BathStageY(-4.3 + 1.5 * spot[1]));
    s.Finger(t + 0.3, "up", BathStageX(0.0), BathStageY(-1.4));
    const double dial[2] = {BathStageX(4.1), BathStageY(-0.5)};
    s.Shower(16.5, 23.5);
    s.Tap(24.5, dial);
    s.Tap(25.5, DIAL_HOT);
    s.Shower(26.5, 32.0);
    s.Tap(33.0, dial);
    s.Tap(34.0, DIAL_COLD);
    s.Shower(35.0, 42.0);
    for (const double back : {44.0, 45.5, 47.0}) s.lines.push_back({{"t", back}, {"key", "back"}});
    return s.lines;
}

int BathFrameOf(const nlohmann::json& line) { return line.value("frame", -1); }

std::vector<std::pair<int, float>> BathValues(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<std::pair<int, float>> values;
    for (const auto& e : ProgramRun::Events(lines, "progress"))
        if (e["name"] == name) values.emplace_back(BathFrameOf(e), e["value"].get<float>());
    return values;
}

std::vector<std::string> BathScenes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> scenes;
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) scenes.push_back(e["name"]);
    return scenes;
}

/// His own clips, in the order he said them.
std::vector<std::string> HisBathSounds(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> clips;
    for (const auto& e : ProgramRun::Events(lines, "sound_played"))
        if (e["player"] == "Bimbly") clips.push_back(e["clip"]);
    return clips;
}

double BathLoudness(const engine::DecodedSound& sound, double from, double to) {
    double sum = 0.0;
    std::size_t n = 0;
    for (auto i = static_cast<std::size_t>(from * sound.frequency) * sound.channels;
         i < static_cast<std::size_t>(to * sound.frequency) * sound.channels && i < sound.samples.size(); i += sound.channels, ++n)
        sum += sound.samples[i] * sound.samples[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

/// The run's trace, after `<launcher> bimbly <args>` played the bath visit on a fresh save in `dir`.
std::vector<nlohmann::json> PlayTheBath(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bath.json") << BathVisit().dump();
    const auto trace = dir / "trace.jsonl";
    const std::string command = launcher + " '" + BIMBLY_PROGRAM + "' " + args + " --frames " + std::to_string(BATH_FRAMES) +
                                " --script '" + (dir / "bath.json").string() + "' --data-dir '" + (dir / "data").string() +
                                "' --trace '" + trace.string() + "' > '" + (dir / "out.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ProgramRun::ReadTrace(trace);
}

}  // namespace

// A fresh save: the gift, Care, Bath time; soap all over him, the shower in each temperature,
// clean, and home by the back key. The bath fills in steps from 0 to 1 with Hygiene and the
// level bar after each, pays its 25 coins once, and the water and his voice are heard.
TEST(BathVisitE2E, TheGiftSoapAllOverEachTemperatureCleanAndHome) {
    const test::TempDir dir("e2e-bath");
    const auto audio = dir / "out.wav";
    const auto lines = PlayTheBath("", "--headless --audio-out '" + audio.string() + "'", dir);

    EXPECT_EQ(BathScenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Bathroom", "Start"}));
    const auto bath = BathValues(lines, "Bathroom"), hygiene = BathValues(lines, "Hygiene"), level = BathValues(lines, "Level");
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
    EXPECT_EQ(BathFrameOf(ProgramRun::Events(lines, "coins").back()), bath.back().first) << "paid when he is clean";

    // He giggles at the foam, and each water has its sound: warm fun, hot, cold; then clean.
    const auto clips = HisBathSounds(lines);
    for (const char* clip : {"giggle", "wheee", "phew", "brrr", "squeaky"})
        EXPECT_NE(std::find(clips.begin(), clips.end(), clip), clips.end()) << clip;

    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), 525) << "the saved balance is the one shown";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    const double room = BathLoudness(*sound, 8.0, 10.0);
    EXPECT_GT(room, 0.0) << "the tub's water laps under everything";
    EXPECT_GT(BathLoudness(*sound, 18.0, 23.0), 2.0 * room) << "the shower is heard";
    EXPECT_GT(BathLoudness(*sound, 35.1, 36.5), 2.0 * room) << "and so is he, shivering";
}

// The same bath played in a real window (on a virtual X server) reaches the same end.
TEST(BathVisitE2E, TheSameBathInAWindowReachesTheSameEnd) {
    if (const std::string why = ProgramRun::WhyNoWindowReplay(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-bath-window");
    const auto lines = PlayTheBath(ProgramRun::IN_A_WINDOW, std::string("--offline ") + ProgramRun::WINDOW_SIZE, dir);
    EXPECT_EQ(BathScenes(lines), (std::vector<std::string>{"Boot", "Splash", "Start", "Bathroom", "Start"}));
    const auto bath = BathValues(lines, "Bathroom");
    ASSERT_FALSE(bath.empty());
    EXPECT_EQ(bath.back().second, 1.0f) << "clean in the window too";
    auto database = engine::Database::Open(dir / "data" / "save.db");
    EXPECT_EQ(engine::WalletStore(*database, nullptr).Balance(), 525);
}
