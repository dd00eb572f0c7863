#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "e2e/MicTrack.h"
#include "e2e/ProgramRun.h"
#include <SDL_image.h>

#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {
const std::string DATA = BIMBLY_TEST_DATA;

struct Rgb {
    int r, g, b;
};

/// The colour at a fraction of the picture, y up like the screen.
Rgb PixelAt(const std::filesystem::path& png, float fx, float fy) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!raw) return {-1, -1, -1};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> img(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const int x = static_cast<int>(fx * static_cast<float>(img->w - 1));
    const int y = static_cast<int>((1.0f - fy) * static_cast<float>(img->h - 1));
    const auto* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

std::vector<double> Times(const std::vector<nlohmann::json>& trace, const std::string& event) {
    std::vector<double> at;
    for (const auto& e : ProgramRun::Events(trace, event)) at.push_back(e["t"].get<double>());
    return at;
}

std::size_t Played(const std::vector<nlohmann::json>& trace, const std::string& clip, double from) {
    std::size_t n = 0;
    for (const auto& e : ProgramRun::Events(trace, "sound_played"))
        if (e["clip"] == clip && e["t"].get<double>() >= from) ++n;
    return n;
}
}  // namespace

// A small child's visit: a tap on his head and talking 1.2 s later; talking again at -20 dB;
// the quit dialog closed with "Let's play", a tap to wake him and talking; then nobody for
// five minutes. Each sentence is heard from its start and said back; alone he dozes, snores
// and yawns the whole time instead of falling silent.
TEST(ChildVisitE2E, TapAndTalkQuietTalkTalkAfterADialogAndFiveIdleMinutes) {
    const test::TempDir dir("e2e-child");
    const auto voice = engine::ReadSoundFile(DATA + "/speech.wav");
    ASSERT_TRUE(voice.has_value());
    std::ifstream speechInfo(DATA + "/speech.json");
    const nlohmann::json speech = nlohmann::json::parse(speechInfo);
    const double onset = speech["onset"].get<double>();

    // The microphone track from game time 0: each sentence placed so its first sound falls at
    // the given second, the second one 20 dB down.
    const struct {
        double at;
        float gain;
    } sentences[] = {{5.2, 1.0f}, {12.0, 0.1f}, {24.4, 1.0f}};
    e2e::MicTrack mic(30.0, voice->frequency);
    for (const auto& s : sentences) mic.Place(*voice, s.at - onset, s.gain);
    ASSERT_TRUE(mic.Write(dir / "mic.wav"));
    std::ofstream(dir / "visit.json") << R"([
      {"t": 4.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 4.1, "touch": "up", "x": 0.5, "y": 0.66},
      {"t": 20.0, "key": "back"},
      {"t": 21.0, "touch": "down", "x": 0.35, "y": 0.3}, {"t": 21.1, "touch": "up", "x": 0.35, "y": 0.3},
      {"t": 23.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 23.1, "touch": "up", "x": 0.5, "y": 0.66}])";

    const auto trace = dir / "trace.jsonl";
    const std::string args = "--headless --frames " + std::to_string(335 * 60) + " --data-dir '" + (dir / "data").string() +
                             "' --trace '" + trace.string() + "' --script '" + (dir / "visit.json").string() + "' --mic '" +
                             (dir / "mic.wav").string() + "@0' --screenshot 330:'" + (dir / "listening.png").string() +
                             "' --screenshot 1360:'" + (dir / "drowsy.png").string() + "' --screenshot 19800:'" +
                             (dir / "alone.png").string() + "'";
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    ASSERT_EQ(ProgramRun::Run(args, dir), 0);
    const auto lines = ProgramRun::ReadTrace(trace);

    const auto listens = Times(lines, "startListenEvent");
    ASSERT_EQ(listens.size(), 3u) << "every sentence heard, nothing else";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(listens[i], sentences[i].at, 0.1) << "sentence " << i;
    EXPECT_EQ(Times(lines, "startTalkingEvent").size(), 3u);
    EXPECT_EQ(Times(lines, "endTalkingEvent").size(), 3u);

    // Alone: he drops off and stays alive the whole five minutes.
    const double lastTalk = Times(lines, "endTalkingEvent").back();
    EXPECT_GE(Played(lines, "snore", lastTalk), 40u);
    EXPECT_GE(Played(lines, "yawn", lastTalk), 12u);
    const auto hands = Times(lines, "helper_hand");
    ASSERT_FALSE(hands.empty());
    EXPECT_GT(hands.back(), lastTalk);

    // What the pictures show: the ear sign while he listens and not once he dozes; after the
    // dialog his working arm is down again.
    const Rgb ear = PixelAt(dir / "listening.png", 0.332f, 0.7625f);
    EXPECT_TRUE(ear.r > 235 && ear.g > 235 && ear.b > 235) << "the ear sign's white badge";
    const Rgb noEar = PixelAt(dir / "alone.png", 0.332f, 0.7625f);
    EXPECT_LT(noEar.b, 235) << "no ear sign while he sleeps";
    const Rgb arm = PixelAt(dir / "drowsy.png", 0.613f, 0.576f);
    const bool skin = arm.r > 235 && arm.g > 190 && arm.g < 225 && arm.b > 150 && arm.b < 200;
    EXPECT_FALSE(skin) << "the arm raised for work is down";
}
