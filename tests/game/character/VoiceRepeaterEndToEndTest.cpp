/*
 * Plays a recorded child's speech into the simulated microphone, lets the repeater answer, and
 * judges the answer by the captured audio file and the event trace. The runtime lives in an inner
 * block that first runs the whole exchange; the trace is copied out before the runtime goes. After
 * that, event times are compared with the onset and offset stored beside the speech file, then the
 * captured sound is compared with the original in start, length and pitch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "TestRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/audio/SoundFile.h"
#include "game/character/TalkControl.h"
#include "game/character/VoiceRepeater.h"

namespace {

// Seconds of run time before the speech file begins, so times in the file are shifted by this much
// in the trace.
constexpr double MIC_START = 1.5;
constexpr double FRAME = 1.0 / 60;

std::vector<float> Channel(const engine::DecodedSound& s, int channel) {
    std::vector<float> out(s.Frames());
    // Samples are interleaved: in stereo, frame 3 of channel 1 is at index 3 * 2 + 1 = 7.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = s.samples[i * static_cast<std::size_t>(s.channels) + static_cast<std::size_t>(channel)];
    return out;
}

/// First and one-past-last sample at or above the repeater's loudness threshold, from `from`.
std::pair<std::size_t, std::size_t> Loud(const std::vector<float>& x, std::size_t from = 0, float threshold = 0.008f) {
    // If nothing reaches the threshold the result stays {size, 0}, so a first index equal to the
    // size means silence. The test relies on this to tell that nothing was heard.
    std::size_t first = x.size(), last = 0;
    for (std::size_t i = from; i < x.size(); ++i)
        if (std::abs(x[i]) >= threshold) {
            first = std::min(first, i);
            last = i + 1;
        }
    return {first, last};
}

// The boy as the home scene wires him: repeater and mouth on one object, the mouth switched
// on when playback starts and off when it ends; the child speaks into the microphone.
TEST(VoiceRepeaterEndToEnd, RepeatsTheChildInAHigherVoiceWhileTheMouthMoves) {
    const std::filesystem::path speechFile = std::filesystem::path(BIMBLY_TEST_DATA) / "speech.wav";
    std::ifstream meta(std::filesystem::path(BIMBLY_TEST_DATA) / "speech.json");
    ASSERT_TRUE(meta) << "fixture missing";
    const nlohmann::json speech = nlohmann::json::parse(meta);
    const auto outFile = std::filesystem::temp_directory_path() / "bimbly_repeater_e2e_out.wav";

    std::vector<nlohmann::json> trace;
    float restZ = 0.0f, widest = 0.0f;
    {
        // Held by pointer inside this block so that the runtime is destroyed, and is done with the
        // output file, before that file is read below.
        auto rt = std::make_unique<test::TestRuntime>(
            engine::EngineSetup{.headless = true, .micFile = speechFile, .micStart = MIC_START, .audioOut = outFile});
        auto& boy = rt->Create("Boy");
        auto& mouth = boy.CreateChild("Mouth");
        mouth.transform.LocalEulerAngles({0.0f, 0.0f, -3.0f});
        auto& voice = boy.AddComponent<engine::AudioSource>();
        auto& repeater = boy.AddComponent<VoiceRepeater>();
        auto& talk = boy.AddComponent<TalkControl>([&](TalkControl& t) {
            t.mouth = &mouth;
            t.audioSource = &voice;
            // The mouth starts switched off; from here on the two repeater events alone decide
            // when it moves.
            t.Enabled(false);
        });
        repeater.RegisterStartTalking([&] { talk.Enabled(true); });
        repeater.RegisterEndTalking([&] { talk.Enabled(false); });
        // The swing is measured from the rest angle the component itself holds, not from the
        // literal set above.
        restZ = talk.InitialRotation().z;
        repeater.Enable();
        while (rt->runtime.GetTime().TimeSinceStart() < MIC_START + 9.0) {
            rt->Step();
            // Measured just while the control is on, so the closed mouth adds nothing to the
            // widest angle.
            if (talk.Enabled()) widest = std::max(widest, std::abs(mouth.transform.LocalEulerAngles().z - restZ));
        }
        trace = rt->trace;
    }
    auto find = [&](const char* name) {
        for (const auto& line : trace)
            if (line["event"] == name) return line;
        ADD_FAILURE() << "no " << name;
        return nlohmann::json{{"t", 0.0}, {"frame", 0}};
    };
    const double onset = speech["onset"].get<double>(), offset = speech["offset"].get<double>();
    const auto listen = find("startListenEvent"), talking = find("startTalkingEvent"), ended = find("endTalkingEvent");
    EXPECT_NEAR(listen["t"].get<double>(), MIC_START + onset, 2 * FRAME);
    // Playback waits for 30 quiet frames, half a second. If the speech ended 2 s into the file,
    // talking would start at about 1.5 + 2 + 0.5 = 4 s.
    EXPECT_NEAR(talking["t"].get<double>(), MIC_START + offset + 30 * FRAME, 2 * FRAME);
    const double recorded = talking["t"].get<double>() - listen["t"].get<double>();
    // Playback takes as long as the recording did, so the voice is raised without being sped up.
    EXPECT_NEAR(ended["t"].get<double>() - talking["t"].get<double>(), recorded, 2 * FRAME);
    EXPECT_GT(widest, 0.5f) << "the mouth must move while he talks";

    auto in = engine::ReadSoundFile(speechFile);
    auto out = engine::ReadSoundFile(outFile);
    ASSERT_TRUE(in && out);
    ASSERT_EQ(out->frequency, 48000);
    const auto inSpeech = Channel(*in, 0), outLeft = Channel(*out, 0);
    const auto [inFirst, inLast] = Loud(inSpeech);
    // Output of frame k is samples [(k - 1) × 800, k × 800).
    const std::size_t playbackStart = (talking["frame"].get<std::size_t>() - 1) * 800;
    const auto [outFirst, outLast] = Loud(outLeft, playbackStart);
    ASSERT_LT(outFirst, outLeft.size()) << "nothing was heard";
    EXPECT_NEAR(static_cast<double>(outFirst - playbackStart) / 48000, 0.0, FRAME);
    EXPECT_NEAR(static_cast<double>(outLast - outFirst) / 48000, static_cast<double>(inLast - inFirst) / in->frequency, FRAME)
        << "the repeated speech lasts as long as the child's";

    // Both signals are cut to their loud stretch, so the silence around the speech does not enter
    // the pitch estimate.
    const std::vector<float> inVoiced(inSpeech.begin() + static_cast<std::ptrdiff_t>(inFirst), inSpeech.begin() + static_cast<std::ptrdiff_t>(inLast));
    const std::vector<float> outVoiced(outLeft.begin() + static_cast<std::ptrdiff_t>(outFirst), outLeft.begin() + static_cast<std::ptrdiff_t>(outLast));
    const double f0In = audiotest::EstimateF0(inVoiced, in->frequency);
    const double f0Out = audiotest::EstimateF0(outVoiced, 48000);
    // Checks the estimator against the known pitch of the fixture first; the ratio below means
    // little if this one is off.
    EXPECT_NEAR(f0In, speech["f0"].get<double>(), speech["f0"].get<double>() * 0.05);
    // Twelve semitones make an octave, so a shift of 12 would double the pitch and one of 6 would
    // give about 1.41.
    const double ratio = std::pow(2.0, engine::AudioMixer::KID_PITCH_SEMITONES / 12.0);
    EXPECT_NEAR(f0Out / f0In, ratio, ratio * 0.05) << "f0 in " << f0In << " Hz, out " << f0Out << " Hz";
    RecordProperty("f0_in", std::to_string(f0In));
    RecordProperty("f0_out", std::to_string(f0Out));
    RecordProperty("mouth_widest_degrees", std::to_string(widest));
    RecordProperty("speech_in_s", std::to_string(static_cast<double>(inLast - inFirst) / in->frequency));
    RecordProperty("speech_out_s", std::to_string(static_cast<double>(outLast - outFirst) / 48000));
    // BIMBLY_KEEP_AUDIO=1 keeps the capture for listening.
    if (!std::getenv("BIMBLY_KEEP_AUDIO")) std::filesystem::remove(outFile);
}

}  // namespace
