#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {

// Screen fractions (y up) at 1280x720. At home: the "Care" group button and the activities
// panel's "Brush teeth" row. In the bathroom: the brush in its cup, the tube on its hook, the
// brush laid under the tube, where the finger holds the brush so that its head is on his teeth,
// the mouthwash and paste slots, the showcase's action button, the bottle on the counter, and
// where the finger holds the bottle for its mouth 50 px lower to be on his teeth.
constexpr double CARE[] = {0.894, 0.6};
constexpr double BRUSH_TEETH_ROW[] = {0.324, 0.576};
constexpr double CUP[] = {0.133, 0.424};
constexpr double TUBE[] = {0.297, 0.611};
constexpr double BRUSH_UNDER_TUBE[] = {0.224, 0.451};
constexpr double HEAD_ON_TEETH[] = {0.372, 0.416};
constexpr double MOUTHWASH_SLOT[] = {0.06, 0.278};
constexpr double PASTE_SLOT[] = {0.06, 0.444};
constexpr double ACTION_BUTTON[] = {0.594, 0.125};
constexpr double BOTTLE[] = {0.844, 0.347};
constexpr double BOTTLE_AT_MOUTH[] = {0.5, 0.568};
constexpr double BRUSH_FROM = 10.5, BRUSH_UNTIL = 23.5;
constexpr int FRAMES = 2500;

nlohmann::json Touch(double t, const char* kind, const double (&at)[2]) { return {{"t", t}, {"touch", kind}, {"x", at[0]}, {"y", at[1]}}; }

void Tap(nlohmann::json& s, double t, const double (&at)[2]) {
    s.push_back(Touch(t, "down", at));
    s.push_back(Touch(t + 0.1, "up", at));
}

/// From home through the activities panel to the sink; the brush under the tube, its paste,
/// 13 s of small strokes on his teeth; a mouthwash bought and held at his mouth; the paste
/// chosen in the shop; the back key twice: the activities panel, then home.
nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    Tap(s, 4.0, CARE);
    Tap(s, 5.0, BRUSH_TEETH_ROW);
    Tap(s, 8.0, CUP);
    Tap(s, 9.0, TUBE);
    s.push_back(Touch(BRUSH_FROM, "down", BRUSH_UNDER_TUBE));
    int i = 0;
    for (double t = BRUSH_FROM + 0.05; t < BRUSH_UNTIL; t += 0.05, ++i) {
        const double at[2] = {HEAD_ON_TEETH[0] + 0.008 * std::sin(i * 0.9), HEAD_ON_TEETH[1] + 0.004 * std::cos(i * 0.9)};
        s.push_back(Touch(t, "move", at));
    }
    s.push_back(Touch(BRUSH_UNTIL, "up", HEAD_ON_TEETH));
    Tap(s, 25.0, MOUTHWASH_SLOT);
    Tap(s, 26.0, ACTION_BUTTON);
    s.push_back(Touch(28.0, "down", BOTTLE));
    for (int k = 1; k <= 20; ++k) {
        const double f = k / 20.0;
        const double at[2] = {BOTTLE[0] + (BOTTLE_AT_MOUTH[0] - BOTTLE[0]) * f, BOTTLE[1] + (BOTTLE_AT_MOUTH[1] - BOTTLE[1]) * f};
        s.push_back(Touch(28.0 + f, "move", at));
    }
    s.push_back(Touch(29.6, "up", BOTTLE_AT_MOUTH));
    Tap(s, 32.0, PASTE_SLOT);
    Tap(s, 33.0, ACTION_BUTTON);
    s.push_back({{"t", 35.0}, {"key", "back"}});
    s.push_back({{"t", 36.5}, {"key", "back"}});
    return s;
}

double Rms(const engine::DecodedSound& sound, double from, double to) {
    double sum = 0.0;
    std::size_t n = 0;
    for (auto i = static_cast<std::size_t>(from * sound.frequency); i < static_cast<std::size_t>(to * sound.frequency); ++i) {
        const std::size_t at = i * sound.channels;
        if (at >= sound.samples.size()) break;
        sum += sound.samples[at] * sound.samples[at];
        ++n;
    }
    return n ? std::sqrt(sum / n) : 0.0;
}

double FirstTime(const std::vector<nlohmann::json>& lines, const std::string& event, const std::string& field, const std::string& value) {
    for (const auto& e : ProgramRun::Events(lines, event))
        if (e.value(field, "") == value) return e["t"].get<double>();
    return -1.0;
}

// A fresh save: the boy brushes from empty to full (the activity fills in steps, pays its 25
// coins, the hygiene and level bars follow), a mouthwash is bought with them and he rinses,
// the paste is chosen in the shop, and the back key takes him home. The brushing is heard.
TEST(BrushingVisitE2E, FromHomeToCleanTeethARinseAndBackHome) {
    const test::TempDir dir("e2e-brushing");
    const auto trace = dir / "trace.jsonl";
    const auto audio = dir / "out.wav";
    std::ofstream(dir / "visit.json") << Visit().dump();
    const std::string args = "--headless --frames " + std::to_string(FRAMES) + " --data-dir '" + (dir / "data").string() +
                             "' --trace '" + trace.string() + "' --script '" + (dir / "visit.json").string() + "' --audio-out '" +
                             audio.string() + "' --screenshot 1000:'" + (dir / "half.png").string() + "' --screenshot 1460:'" +
                             (dir / "clean.png").string() + "'";
    ASSERT_EQ(ProgramRun::Run(args, dir), 0);
    const auto lines = ProgramRun::ReadTrace(trace);

    const double arrived = FirstTime(lines, "scene_loaded", "name", "Brushing");
    ASSERT_GT(arrived, 0.0) << "opened from the activities panel";
    std::vector<float> brushing;
    bool hygieneFollows = false, levelFollows = false;
    for (const auto& e : ProgramRun::Events(lines, "progress")) {
        if (e["name"] == "Brushing") brushing.push_back(e["value"].get<float>());
        if (e["name"] == "Hygiene" && e["value"].get<float>() > 0.0f) hygieneFollows = true;
        if (e["name"] == "Level" && e["value"].get<float>() > 0.0f) levelFollows = true;
    }
    ASSERT_FALSE(brushing.empty());
    EXPECT_FLOAT_EQ(brushing.back(), 1.0f) << "brushed full";
    for (std::size_t i = 1; i < brushing.size(); ++i) EXPECT_GT(brushing[i], brushing[i - 1]) << "only grows";
    EXPECT_GE(brushing.size(), 10u) << "in steps";
    EXPECT_TRUE(hygieneFollows);
    EXPECT_TRUE(levelFollows);

    std::vector<int> balances;
    for (const auto& e : ProgramRun::Events(lines, "coins"))
        if (e.contains("balance")) balances.push_back(e["balance"].get<int>());
    ASSERT_FALSE(balances.empty());
    EXPECT_NE(std::find(balances.begin(), balances.end(), 25), balances.end()) << "clean teeth pay 25 coins";
    EXPECT_EQ(balances.back(), 25 - 15) << "the mouthwash costs 15 of them";
    const double bought = FirstTime(lines, "analytics", "value", "MintMouthwash");
    EXPECT_GT(bought, 0.0) << "the mouthwash is bought";
    const double rinsed = FirstTime(lines, "anim_trigger", "trigger", "Mouthwash");
    EXPECT_GT(rinsed, bought) << "and he rinses with it";
    EXPECT_GT(FirstTime(lines, "analytics", "value", "MintPaste"), rinsed) << "the paste is chosen in the shop";
    bool home = false;
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) home |= e["name"] == "Start" && e["t"].get<double>() > arrived;
    EXPECT_TRUE(home) << "back home";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(Rms(*sound, BRUSH_FROM + 1.0, BRUSH_FROM + 6.0), 4.0 * Rms(*sound, 0.2, 0.9)) << "the brushing is heard";
    for (const char* shot : {"half.png", "clean.png"}) EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

}  // namespace
