#include <gtest/gtest.h>

#include <cmath>

#include "TempDir.h"
#include "e2e/MicTrack.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/audio/SoundFile.h"

using e2e::ProgramRun;

namespace {

/// Length in seconds from the first to the last sample of the left channel above -50 dBFS
/// within [from, to) seconds.
double VoicedSpan(const engine::DecodedSound& sound, double from, double to) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const auto first = static_cast<std::size_t>(from * sound.frequency);
    const auto last = std::min(static_cast<std::size_t>(to * sound.frequency), sound.Frames());
    std::size_t a = last, b = first;
    for (std::size_t i = first; i < last; ++i)
        if (std::abs(sound.samples[i * channels]) >= 0.00316f) {
            a = std::min(a, i);
            b = i;
        }
    return a < b ? static_cast<double>(b - a) / sound.frequency : 0.0;
}
}  // namespace

// The first visit as a small child makes it: the gift taken and a "hello" said as it closes, then
// two words said quietly (-20 dB) with a pause between them. Each comes back whole in his voice.
TEST(TalkingE2E, AnAnswerToTheGiftAndAQuietChildComeBackWhole) {
    const test::TempDir dir("e2e-talking");
    const auto voices = e2e::TestVoices::Read();
    ASSERT_TRUE(voices.Usable());
    const double onset = voices.onset, offset = voices.offset;

    // The gift closes at 2.1 s; the sentence begins 0.2 s later, the quiet words at 9 s.
    const double closed = 2.1, answerAt = closed + 0.2, quietAt = 9.0;
    ASSERT_TRUE(voices.WriteMic(dir / "mic.wav", 12.0, answerAt, quietAt));
    nlohmann::json gift = nlohmann::json::array();
    e2e::Tap(gift, 2.0, e2e::DIALOG_BUTTON);

    const auto audio = dir / "out.wav";
    const auto lines = ProgramRun::Play("", "--headless --mic '" + (dir / "mic.wav").string() + "@0' --audio-out '" + audio.string() + "'",
                                        gift, 900, dir);
    const auto closes = ProgramRun::Events(lines, "dialog_closed");
    ASSERT_EQ(closes.size(), 1u) << "the gift";
    EXPECT_NEAR(closes[0]["t"].get<double>(), closed, 0.02);
    const auto listens = ProgramRun::Events(lines, "startListenEvent");
    const auto talks = ProgramRun::Events(lines, "startTalkingEvent");
    ASSERT_EQ(listens.size(), 2u);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_LE(listens[0]["t"].get<double>(), closed + 0.5) << "he listens within half a second of the gift closing";
    EXPECT_NEAR(talks[0]["t"].get<double>(), answerAt + (offset - onset) + 0.5, 0.05);

    const auto out = engine::ReadSoundFile(audio);
    ASSERT_TRUE(out.has_value());
    const double answer = VoicedSpan(*out, talks[0]["t"].get<double>(), listens[1]["t"].get<double>());
    EXPECT_NEAR(answer, offset - onset, 0.05) << "the whole sentence";
    // The first word alone lasts 0.35 s; both, from the first sound heard to the second's end, 1.3 s.
    const double words = VoicedSpan(*out, talks[1]["t"].get<double>(), talks[1]["t"].get<double>() + 2.5);
    EXPECT_NEAR(words, 1.3, 0.1) << "both quiet words";
    RecordProperty("answer_out_s", std::to_string(answer));
    RecordProperty("quiet_words_out_s", std::to_string(words));
}
