#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {

// Screen fractions (y up) of the bathroom's things at 1280x720: the brush in its cup, the
// tube on its hook, the brush laid under the tube, and where the finger holds the brush so
// that its head is on his teeth.
constexpr double CUP[] = {0.133, 0.424};
constexpr double TUBE[] = {0.297, 0.611};
constexpr double BRUSH_UNDER_TUBE[] = {0.224, 0.451};
constexpr double HEAD_ON_TEETH[] = {0.372, 0.416};
constexpr double BRUSH_FROM = 3.5, BRUSH_UNTIL = 16.5;

nlohmann::json Touch(double t, const char* kind, double x, double y) { return {{"t", t}, {"touch", kind}, {"x", x}, {"y", y}}; }

/// Taps the brush and the tube, then scrubs his teeth for 13 s with small strokes.
nlohmann::json Script() {
    nlohmann::json s = nlohmann::json::array();
    s.push_back(Touch(1.0, "down", CUP[0], CUP[1]));
    s.push_back(Touch(1.1, "up", CUP[0], CUP[1]));
    s.push_back(Touch(2.0, "down", TUBE[0], TUBE[1]));
    s.push_back(Touch(2.1, "up", TUBE[0], TUBE[1]));
    s.push_back(Touch(BRUSH_FROM, "down", BRUSH_UNDER_TUBE[0], BRUSH_UNDER_TUBE[1]));
    int i = 0;
    for (double t = BRUSH_FROM + 0.05; t < BRUSH_UNTIL; t += 0.05, ++i)
        s.push_back(Touch(t, "move", HEAD_ON_TEETH[0] + 0.008 * std::sin(i * 0.9), HEAD_ON_TEETH[1] + 0.004 * std::cos(i * 0.9)));
    s.push_back(Touch(BRUSH_UNTIL, "up", HEAD_ON_TEETH[0], HEAD_ON_TEETH[1]));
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

// A fresh save, straight into the bathroom: the brush is carried under the tube, gets its paste
// and scrubs his teeth clean; the activity fills 0 to 1 in steps, pays its coins, the hygiene
// category and the level bar follow, and the brushing sound is heard while the brush moves.
TEST(BrushingVisitE2E, ScrubbingFromEmptyToFullPaysAndIsHeard) {
    const test::TempDir dir("e2e-brushing");
    const auto trace = dir / "trace.jsonl";
    const auto audio = dir / "out.wav";
    std::ofstream(dir / "script.json") << Script().dump();
    const std::string args = "--headless --scene Brushing --frames 1140 --data-dir '" + (dir / "data").string() + "' --trace '" +
                             trace.string() + "' --script '" + (dir / "script.json").string() + "' --audio-out '" + audio.string() +
                             "' --screenshot 600:'" + (dir / "half.png").string() + "' --screenshot 1100:'" + (dir / "clean.png").string() + "'";
    ASSERT_EQ(ProgramRun::Run(args, dir), 0);
    const auto lines = ProgramRun::ReadTrace(trace);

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
    bool paid = false;
    for (const auto& e : ProgramRun::Events(lines, "coins")) paid |= e.dump().find("25") != std::string::npos;
    EXPECT_TRUE(paid) << "a full activity pays 25 coins";

    const auto sound = engine::ReadSoundFile(audio);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(Rms(*sound, BRUSH_FROM + 1.0, BRUSH_FROM + 6.0), 4.0 * Rms(*sound, 0.2, 0.9)) << "the brushing is heard";
    for (const char* shot : {"half.png", "clean.png"}) EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

}  // namespace
