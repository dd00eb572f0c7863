#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "TestRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/audio/SoundFile.h"
#include "game/character/VoiceRepeater.h"

namespace {

constexpr int RATE = 44100;
// 44100 / 60 = 735 exactly, so a whole second falls on a frame boundary.
constexpr int PER_FRAME = RATE / 60;

/// A boy with an emitter and a repeater, hearing a microphone signal the test writes.
struct Repeater : ::testing::Test {
    test::TestRuntime rt;
    std::vector<float> mic = std::vector<float>(static_cast<std::size_t>(RATE * 70), 0.0f);
    engine::AudioSource* emitter = nullptr;
    VoiceRepeater* repeater = nullptr;
    int positionAtStartTalking = -1;

    void SetUp() override {
        // The signal is looked up in `mic` at the time of the call, so a test can still change the
        // speech to come after the repeater has been enabled.
        audiotest::Headless(rt.runtime).SetMicrophoneSignal(
            [this](std::int64_t g) { return g >= 0 && g < static_cast<std::int64_t>(mic.size()) ? mic[static_cast<std::size_t>(g)] : 0.0f; },
            RATE);
        auto& boy = rt.Create("Boy");
        emitter = &boy.AddComponent<engine::AudioSource>();
        repeater = &boy.AddComponent<VoiceRepeater>();
        repeater->RegisterStartTalking([this] { positionAtStartTalking = engine::Microphone::GetPosition(""); });
    }
    /// Speech-like: loud, changing sign every 40 samples, from second `from` for `seconds`.
    void Speak(double from, double seconds, std::int64_t offset = 0) {
        // `offset` is in samples and is added after rounding. Passing 0 seconds with an offset
        // places speech at an exact sample, which the wrap test needs.
        const std::int64_t a = std::llround(from * RATE) + offset, n = std::llround(seconds * RATE);
        // The sign change makes blocks of 0.3 and -0.2, both well above the loudness threshold.
        // The small g % 7 term makes neighbouring samples differ, so a recording shifted by one
        // sample does not match.
        for (std::int64_t g = a; g < a + n; ++g) mic[static_cast<std::size_t>(g)] = ((g / 40) % 2 ? 0.3f : -0.2f) + 0.0001f * static_cast<float>(g % 7);
    }
    std::size_t Count(const std::string& event) const { return rt.Events(event).size(); }
    // Event `i` must exist, so callers assert the count first.
    double Time(const std::string& event, std::size_t i = 0) const { return rt.Events(event).at(i)["t"].get<double>(); }
    std::uint64_t Frame(const std::string& event, std::size_t i = 0) const {
        return rt.Events(event).at(i)["frame"].get<std::uint64_t>();
    }
    /// The played recording must be the microphone signal from global sample `from`, brought
    /// to its steady level by one gain.
    void ExpectRecordingFrom(std::int64_t from) const {
        ASSERT_TRUE(emitter->Clip());
        const auto& got = emitter->Clip()->Data();
        ASSERT_GT(got.size(), 100u);
        // The gain is worked out from the first sample, so that sample must not be zero. Every
        // later sample then has to fit the same gain.
        const float first = mic[static_cast<std::size_t>(from)];
        ASSERT_NE(first, 0.0f);
        const float gain = got[0] / first;
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_FLOAT_EQ(got[i], mic[static_cast<std::size_t>(from) + i] * gain) << "recording sample " << i;
    }
};

TEST_F(Repeater, SixLoudSamplesInARowStartARecordingAndFiveDoNot) {
    // Both runs share one runtime, so the signal and the trace are cleared and the repeater
    // enabled again before the next burst.
    for (int run : {5, 6}) {
        SCOPED_TRACE(run);
        std::fill(mic.begin(), mic.end(), 0.0f);
        rt.trace.clear();
        repeater->Enable();
        // Three seconds ahead is past the two-second wait after Enable. 1234 = 735 + 499 puts the
        // burst well inside a frame, away from its edges.
        const std::int64_t at = std::llround((rt.runtime.GetTime().TimeSinceStart() + 3.0) * RATE) + 1234;
        for (int i = 0; i < run; ++i) mic[static_cast<std::size_t>(at + i)] = i % 2 ? 0.5f : -0.5f;
        rt.StepSeconds(4.0);
        EXPECT_EQ(Count("startListenEvent"), run == 6 ? 1u : 0u);
        if (run == 6) {
            rt.StepSeconds(2.0);
            ASSERT_EQ(Count("startTalkingEvent"), 1u);
            // The recording begins with the sample that completes the run, the sixth, which is at
            // index 5.
            ExpectRecordingFrom(at + 5);
        }
    }
}

TEST_F(Repeater, ListensTwoSecondsAfterEnableAndOneSecondAfterPlayback) {
    // Speech already runs when the two-second wait ends, so the first detection time shows the
    // wait and not the onset. Recording from about 2 s until half a second after 4 s gives a 2.5 s
    // clip that ends near 7 s. The second speech, from 5 to 15 s, is then under way when listening
    // resumes near 8 s.
    Speak(0.5, 3.5);
    Speak(5.0, 10.0);
    repeater->Enable();
    rt.StepSeconds(12.0);
    ASSERT_GE(Count("startListenEvent"), 2u);
    ASSERT_GE(Count("endTalkingEvent"), 1u);
    EXPECT_GT(Time("startListenEvent"), 2.0);
    // Two frames of slack cover the frame in which the wait ends and the one in which speech is
    // found.
    EXPECT_LE(Time("startListenEvent"), 2.0 + 2.0 / 60 + 1e-9);
    const double ended = Time("endTalkingEvent");
    EXPECT_GT(Time("startListenEvent", 1) - ended, 1.0);
    EXPECT_LE(Time("startListenEvent", 1) - ended, 1.0 + 2.0 / 60 + 1e-9);
}

TEST_F(Repeater, PlaysTheRecordingAfterThirtyQuietFramesThroughTheKidGroup) {
    Speak(2.5, 0.5);
    repeater->Enable();
    // Stops 0.2 s after the speech ends at 3.0 s. That is fewer than 30 quiet frames, so recording
    // still goes on and the last "listening" event marks the last frame with speech.
    rt.StepSeconds(3.2);
    ASSERT_EQ(Count("startListenEvent"), 1u);
    ASSERT_GE(Count("listening"), 1u);
    const std::uint64_t lastSpeech = Frame("listening", Count("listening") - 1);
    rt.StepSeconds(0.5);
    ASSERT_EQ(Count("startTalkingEvent"), 1u);
    EXPECT_EQ(Frame("startTalkingEvent"), lastSpeech + 30);
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->OutputGroup(), "kid");
    EXPECT_EQ(emitter->Clip()->Frequency(), RATE);
    EXPECT_EQ(emitter->Clip()->Samples(), static_cast<int>(repeater->Data().size()));
    const std::int64_t onset = std::llround(2.5 * RATE);
    // The five samples before detection are not in the recording, so it starts five after the
    // onset.
    ExpectRecordingFrom(onset + 5);
    EXPECT_GE(Count("talkingEvent"), 1u);

    rt.StepSeconds(emitter->Clip()->Length() + 0.1);
    EXPECT_EQ(Count("endTalkingEvent"), 1u);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(Repeater, StopsDetectingSpeechAfterThirtySeconds) {
    Speak(2.5, 40.0);
    repeater->Enable();
    // Speech starts at 2.5 s, detection stops 30 s later at 32.5 s, and the 30 quiet frames end at
    // 33 s, just before this step does.
    rt.StepSeconds(33.2);
    ASSERT_EQ(Count("startTalkingEvent"), 1u);
    const double seconds = static_cast<double>(repeater->Data().size()) / RATE;
    // The half second of waiting is recorded too, hence 30.5 s in all.
    EXPECT_NEAR(seconds, 30.0 + 30.0 / 60, 2.0 / 60);
}

TEST_F(Repeater, FindsSpeechAcrossTheBufferWrapBothWays) {
    struct Case {
        const char* name;
        std::int64_t offset;  // from the whole second at which the buffer wraps
    };
    // 100 samples are less than a frame of 735, so the speech begins in the last frame before the
    // wrap or in the first one after it.
    for (const Case c : {Case{"just before the wrap", -100}, Case{"just after the wrap", 100}}) {
        SCOPED_TRACE(c.name);
        std::fill(mic.begin(), mic.end(), 0.0f);
        rt.trace.clear();
        repeater->Enable();
        const double t0 = rt.runtime.GetTime().TimeSinceStart();
        // A first utterance leaves the read position in the middle of the buffer.
        Speak(std::ceil(t0) + 2.25, 0.5);
        rt.StepSeconds(std::ceil(t0) + 5.0 - t0);
        ASSERT_EQ(Count("endTalkingEvent"), 1u);
        // The position must be at least two frames from either end of the buffer; otherwise the
        // first utterance has not set up the case. Starting at time 0, speech from 2.25 to 2.75 s
        // is played at 3.25 s, a quarter of the way through.
        ASSERT_GT(positionAtStartTalking, 2 * PER_FRAME);
        ASSERT_LT(positionAtStartTalking, RATE - 2 * PER_FRAME);
        // Rounding up gives a whole second at least 1.5 s ahead, by which time listening has
        // resumed. From 5.0 s this is 7 s, so the early case starts at sample 308600.
        const double wrapAt = std::ceil(rt.runtime.GetTime().TimeSinceStart() + 1.5);
        const std::int64_t onset = std::llround(wrapAt * RATE) + c.offset;
        Speak(0.0, 0.3, onset);
        rt.StepSeconds(wrapAt + 1.5 - rt.runtime.GetTime().TimeSinceStart());
        ASSERT_EQ(Count("startListenEvent"), 2u);
        // Found in the frame that brought its sixth loud sample.
        const double heardAt = static_cast<double>(onset + 6) / RATE;
        // Detection cannot come before the sixth loud sample has been heard, and must come within
        // a frame of it.
        EXPECT_GE(Time("startListenEvent", 1), heardAt - 1e-9);
        EXPECT_LT(Time("startListenEvent", 1), heardAt + 1.0 / 60);
        ExpectRecordingFrom(onset + 5);
    }
}

TEST_F(Repeater, EnableDuringPlaybackStopsItWithoutEndTalking) {
    Speak(2.5, 1.0);
    repeater->Enable();
    // Speech ends at 3.5 s and playback runs from about 4.0 to 5.5 s, so this stops in the middle
    // of it.
    rt.StepSeconds(4.2);
    ASSERT_EQ(Count("startTalkingEvent"), 1u);
    ASSERT_TRUE(emitter->IsPlaying());
    repeater->Enable();
    EXPECT_FALSE(emitter->IsPlaying());
    // Runs past 5.5 s, where the playback would have ended by itself, to show that its end event
    // does not come late.
    rt.StepSeconds(3.0);
    EXPECT_EQ(Count("endTalkingEvent"), 0u);
}

// Disable cuts a playback off: the emitter stops and leaves the raised-voice group, the
// repeater stops, and no event comes, not even the end of the playback.
TEST_F(Repeater, DisableCutsThePlaybackOffSilently) {
    Speak(2.5, 1.0);
    repeater->Enable();
    rt.StepSeconds(4.2);
    ASSERT_EQ(Count("startTalkingEvent"), 1u);
    ASSERT_TRUE(emitter->IsPlaying());
    // New speech after the stop would start another recording if the repeater were still
    // listening.
    Speak(4.5, 1.0);
    // Events up to here belong to the playback before the stop; the check below looks just at
    // those added later.
    const std::size_t before = rt.trace.size();
    repeater->Disable();
    EXPECT_FALSE(repeater->IsStarted());
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitter->OutputGroup(), "");
    rt.StepSeconds(4.0);
    for (std::size_t i = before; i < rt.trace.size(); ++i)
        for (const char* e : {"startListenEvent", "listening", "startTalkingEvent", "endTalkingEvent", "talkingEvent", "talkingLevelMuteEvent"})
            EXPECT_NE(rt.trace[i]["event"], e) << "fired while stopped";
}

// During a playback the mouth hears every timeBetweenEvents (to the frame) how loud the
// recording is: the largest signed sample since the last report, so a stretch of only negative
// samples reports a negative level, and that goes to the mute event.
TEST_F(Repeater, MouthReportsFollowThePlayedSamplesWithTheirSignedMaximum) {
    Speak(2.5, 0.5);
    // The negative stretch follows the speech without a gap, from 3.0 to 3.4 s, so both end up in
    // one recording.
    const auto from = static_cast<std::size_t>(3.0 * RATE), n = static_cast<std::size_t>(0.4 * RATE);
    for (std::size_t g = from; g < from + n; ++g) mic[g] = -0.3f;  // loud, but below zero throughout
    repeater->Enable();
    rt.StepSeconds(6.0);
    ASSERT_EQ(Count("endTalkingEvent"), 1u);
    std::vector<std::pair<double, float>> reports;
    for (const auto& line : rt.trace)
        if (line["event"] == "talkingEvent" || line["event"] == "talkingLevelMuteEvent")
            reports.emplace_back(line["t"].get<double>(), line["level"].get<float>());
    ASSERT_GT(reports.size(), 20u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const double gap = reports[i].first - reports[i - 1].first;
        EXPECT_GE(gap, repeater->timeBetweenEvents - 1e-9);
        EXPECT_LE(gap, repeater->timeBetweenEvents + 1.0 / 60 + 1e-9);
    }
    const auto& data = repeater->Data();
    const float loudest = *std::max_element(data.begin(), data.end());
    const float lowest = *std::min_element(data.begin(), data.end());
    bool negative = false;
    for (const auto& line : rt.trace) {
        // The mute level divides the two events: a level equal to it goes to the mute event.
        if (line["event"] == "talkingEvent") {
            EXPECT_GT(line["level"].get<float>(), repeater->mute);
            EXPECT_LE(line["level"].get<float>(), loudest);
        } else if (line["event"] == "talkingLevelMuteEvent") {
            EXPECT_LE(line["level"].get<float>(), repeater->mute);
            // The stretch is constant, so its maximum is also its lowest value. A report by
            // magnitude would be positive and could not come near it.
            const float level = line["level"].get<float>();
            // -1 is an empty stretch; the negative stretch itself reports about its lowest sample.
            negative |= level > -1.0f && std::abs(level - lowest) < 0.05f;
        }
    }
    EXPECT_TRUE(negative) << "the negative stretch reports its (negative) maximum, not its size";
}

// Two words of a real voice ("front ... center") at -20 dB, 0.54 s apart where they fall under
// the start threshold: the child is heard from the first word to the end of the second, in a
// quiet room and at a normal level alike. (quiet_words.wav: alsa-utils' Front_Center.wav at
// 44.1 kHz, cut at 0.47 s and 0.78 s, 0.429 s of silence between, sox vol 0.1.) Room noise neither starts a recording nor holds one
// open: in a noisy room a recording ends 30 quiet frames after the voice, as it always did.
TEST_F(Repeater, AQuietChildIsHeardWholeAndTheRoomNeitherStartsNorHoldsARecording) {
    const auto words = engine::ReadSoundFile(std::filesystem::path(BIMBLY_TEST_DATA) / "quiet_words.wav");
    ASSERT_TRUE(words && words->channels == 1 && words->frequency == RATE);
    struct Case {
        const char* name;
        float gain;
        float noise;  // standard deviation of the room's hiss
        bool whole;   // both words come back
    };
    const Case cases[] = {
        {"a child at a normal level", 10.0f, 0.0f, true},
        {"a quiet child", 1.0f, 0.0f, true},
        {"a quiet child in a quiet room", 1.0f, 0.0003f, true},
        {"a quiet child in a room with a fan", 1.0f, 0.002f, false},
        {"the fan alone", 0.0f, 0.002f, false},
    };
    constexpr double AT = 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::normal_distribution<float> hiss(0.0f, c.noise > 0.0f ? c.noise : 1.0f);
        const double t0 = std::ceil(rt.runtime.GetTime().TimeSinceStart());
        const auto from = static_cast<std::size_t>((t0 + AT) * RATE);
        for (std::size_t g = static_cast<std::size_t>(t0 * RATE); g < static_cast<std::size_t>((t0 + 8.0) * RATE); ++g)
            mic[g] = c.noise > 0.0f ? hiss(random) : 0.0f;
        std::size_t first = 0, last = 0;
        for (std::size_t i = 0; i < words->Frames(); ++i) {
            mic[from + i] += words->samples[i] * c.gain;
            if (std::abs(words->samples[i] * c.gain) >= repeater->mute) {
                if (!first) first = i;
                last = i;
            }
        }
        rt.trace.clear();
        repeater->Enable();
        while (rt.runtime.GetTime().TimeSinceStart() < t0 + 7.0) rt.Step();
        if (c.gain == 0.0f) {
            EXPECT_EQ(Count("startListenEvent"), 0u) << "the room alone started a recording";
            continue;
        }
        ASSERT_EQ(Count("startListenEvent"), 1u);
        ASSERT_EQ(Count("startTalkingEvent"), 1u) << "the recording never ended";
        const double recorded = static_cast<double>(repeater->Data().size()) / RATE;
        const double voice = static_cast<double>(last - first) / RATE;
        if (c.whole)
            EXPECT_NEAR(recorded, voice + 0.5, 0.1) << "both words and the quiet that ends them";
        else
            EXPECT_LE(recorded, voice + 0.6) << "the room held the recording open";
        rt.StepSeconds(3.0);
    }
}

// A child who was already talking when he began to listen (he was busy with a sound of his
// own) is heard from the start of that talk, as far back as the microphone's second reaches;
// a word before a pause that would have ended a recording is not joined to it, and talk that
// starts once he listens starts where it is found.
TEST_F(Repeater, TalkGoingOnWhenHeBeginsToListenIsHeardFromItsStart) {
    repeater->initialTimeToListen = 0.15f;
    struct Case {
        const char* name;
        double talkFrom;   // seconds from Enable()
        double pause;      // before the talk, after a 0.15 s word; 0 for no word
        double heardFrom;  // where the recording must start, from Enable()
    };
    const Case cases[] = {
        {"talking from 0.4 s before", -0.4, 0.0, -0.4},
        {"a word, a 0.4 s pause, talking", -0.2, 0.4, -0.75},
        {"a word, a 0.55 s pause, talking", -0.05, 0.55, -0.05},
        {"talking from 0.5 s after", 0.5, 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        repeater->Disable();  // busy with a sound of his own
        std::fill(mic.begin(), mic.end(), 0.0f);
        rt.trace.clear();
        const double enableAt = std::ceil(rt.runtime.GetTime().TimeSinceStart()) + 2.0;
        const double talkEnds = enableAt + 1.0;
        Speak(enableAt + c.talkFrom, talkEnds - (enableAt + c.talkFrom));
        if (c.pause > 0.0) Speak(enableAt + c.talkFrom - c.pause - 0.15, 0.15);
        while (rt.runtime.GetTime().TimeSinceStart() < enableAt) rt.Step();
        repeater->Enable();
        rt.StepSeconds(2.5);
        ASSERT_EQ(Count("startTalkingEvent"), 1u);
        const double recorded = static_cast<double>(repeater->Data().size()) / RATE;
        EXPECT_NEAR(recorded, talkEnds - (enableAt + c.heardFrom) + 0.5, 2.0 / 60);
        rt.StepSeconds(3.0);
    }
}

// What the microphone heard while he played a recording back holds his own voice: talk going
// on when a poke cuts his playback is heard from the cut, not from before it.
TEST_F(Repeater, TalkOverHisPlaybackIsHeardOnlyFromWhereThePlaybackStopped) {
    repeater->initialTimeToListen = 0.15f;
    Speak(2.5, 0.5);
    repeater->Enable();
    rt.StepSeconds(3.6);
    ASSERT_EQ(Count("startTalkingEvent"), 1u);
    ASSERT_TRUE(emitter->IsPlaying());
    const double talkFrom = rt.runtime.GetTime().TimeSinceStart() + 0.1, talkEnds = talkFrom + 1.2;
    Speak(talkFrom, talkEnds - talkFrom);
    rt.StepSeconds(0.4);
    const double cutAt = rt.runtime.GetTime().TimeSinceStart();
    repeater->Disable();
    rt.StepSeconds(0.3);
    repeater->Enable();
    rt.StepSeconds(2.0);
    ASSERT_EQ(Count("startTalkingEvent"), 2u);
    EXPECT_NEAR(static_cast<double>(repeater->Data().size()) / RATE, talkEnds - cutAt + 0.5, 2.0 / 60);
}

// No microphone signal is set up here. The repeater still counts as started, but it stays silent
// for longer than its two-second wait.
TEST(RepeaterWithoutMicrophone, NeverFires) {
    test::TestRuntime rt;
    auto& boy = rt.Create("Boy");
    boy.AddComponent<engine::AudioSource>();
    auto& repeater = boy.AddComponent<VoiceRepeater>();
    repeater.Enable();
    rt.StepSeconds(5.0);
    EXPECT_TRUE(repeater.IsStarted());
    for (const char* e : {"startListenEvent", "listening", "startTalkingEvent", "endTalkingEvent"})
        EXPECT_TRUE(rt.Events(e).empty()) << e;
}

}  // namespace
