#include <gtest/gtest.h>

#include "PictureRead.h"
#include "TempDir.h"
#include "e2e/MicTrack.h"
#include "e2e/ProgramRun.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {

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
    const auto voices = e2e::TestVoices::Read();
    const auto& voice = voices.sentence;
    ASSERT_TRUE(voice.has_value());
    const double onset = voices.onset;

    // The microphone track from game time 0: each sentence placed so its first sound falls at
    // the given second, the second one 20 dB down.
    const struct {
        double at;
        float gain;
    } sentences[] = {{5.2, 1.0f}, {12.0, 0.1f}, {24.4, 1.0f}};
    e2e::MicTrack mic(30.0, voice->frequency);
    for (const auto& s : sentences) mic.Place(*voice, s.at - onset, s.gain);
    ASSERT_TRUE(mic.Write(dir / "mic.wav"));
    const auto visit = nlohmann::json::parse(R"([
      {"t": 4.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 4.1, "touch": "up", "x": 0.5, "y": 0.66},
      {"t": 20.0, "key": "back"},
      {"t": 21.0, "touch": "down", "x": 0.35, "y": 0.3}, {"t": 21.1, "touch": "up", "x": 0.35, "y": 0.3},
      {"t": 23.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 23.1, "touch": "up", "x": 0.5, "y": 0.66}])");

    const std::string args = "--headless --mic '" + (dir / "mic.wav").string() + "@0' --screenshot 330:'" + (dir / "listening.png").string() +
                             "' --screenshot 1360:'" + (dir / "drowsy.png").string() + "' --screenshot 19800:'" +
                             (dir / "alone.png").string() + "'";
    ProgramRun::TakeTheFirstRunGift(ProgramRun::DataIn(dir));
    const auto lines = ProgramRun::Play("", args, visit, 335 * 60, dir);

    const auto listens = e2e::TimesOf(lines, "startListenEvent");
    ASSERT_EQ(listens.size(), 3u) << "every sentence heard, nothing else";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(listens[i], sentences[i].at, 0.1) << "sentence " << i;
    EXPECT_EQ(e2e::TimesOf(lines, "startTalkingEvent").size(), 3u);
    EXPECT_EQ(e2e::TimesOf(lines, "endTalkingEvent").size(), 3u);

    // Alone: he drops off and stays alive the whole five minutes.
    const double lastTalk = e2e::TimesOf(lines, "endTalkingEvent").back();
    EXPECT_GE(Played(lines, "snore", lastTalk), 40u);
    EXPECT_GE(Played(lines, "yawn", lastTalk), 12u);
    const auto hands = e2e::TimesOf(lines, "helper_hand");
    ASSERT_FALSE(hands.empty());
    EXPECT_GT(hands.back(), lastTalk);

    // What the pictures show: the ear sign while he listens and not once he dozes; after the
    // dialog his working arm is down again.
    const test::Rgb ear = test::PixelAt(dir / "listening.png", 0.332f, 0.7625f);
    EXPECT_TRUE(ear.r > 235 && ear.g > 235 && ear.b > 235) << "the ear sign's white badge";
    const test::Rgb noEar = test::PixelAt(dir / "alone.png", 0.332f, 0.7625f);
    EXPECT_LT(noEar.b, 235) << "no ear sign while he sleeps";
    const test::Rgb arm = test::PixelAt(dir / "drowsy.png", 0.613f, 0.576f);
    const bool skin = arm.r > 235 && arm.g > 190 && arm.g < 225 && arm.b > 150 && arm.b < 200;
    EXPECT_FALSE(skin) << "the arm raised for work is down";
}
