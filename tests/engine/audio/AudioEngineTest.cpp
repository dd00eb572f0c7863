/*
 * Plays generated sounds through the mixer and checks the samples and source positions that
 * result. Most tests use a fixture that owns a runtime, put a clip on a new source, play it and
 * pull an exact number of 48 kHz output frames by hand, so every expected position follows from a
 * ratio of rates. Others round-trip a WAV file, step a headless runtime that reads its microphone
 * from a file and writes its output to another, and ask an SDL device how much it wants rendered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/AudioTestTools.h"

namespace {


struct AudioEngine : ::testing::Test {
    test::TestRuntime rt;
    // Every call creates another object with its own source. Clip and group are set in the setup
    // callback, before the caller gets the source to play it.
    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, std::string group = "") {
        return rt.Create("Speaker").AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
            s.Clip(std::move(clip));
            s.OutputGroup(std::move(group));
        });
    }
    // The clip is mono, so the number of samples is also its length in frames.
    static std::shared_ptr<engine::AudioClip> ClipOf(const std::vector<float>& samples, int frequency) {
        auto clip = engine::AudioClip::Create("test", static_cast<int>(samples.size()), 1, frequency);
        clip->SetData(samples, 0);
        return clip;
    }
};

TEST(AudioFile, WavRoundTripKeepsSamplesRateAndChannels) {
    const test::TempDir dir("audio-file");
    const auto file = dir / "tone.wav";
    std::vector<float> stereo;
    // The right channel is the left one negated, so swapped or blended channels would show up in
    // the comparison below.
    for (float s : audiotest::Sine(440.0f, 0.5f, 22050, 2205)) {
        stereo.push_back(s);
        stereo.push_back(-s);
    }
    ASSERT_TRUE(engine::WriteWavFile(file, stereo, 2, 22050));
    auto clip = engine::AudioClip::LoadFile(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    ASSERT_EQ(clip->Samples(), 2205);
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    // The tolerance of 1/16384 equals two steps of a 16-bit sample.
    for (std::size_t i = 0; i < stereo.size(); ++i) ASSERT_NEAR(clip->Data()[i], stereo[i], 1.0f / 16384) << i;

    EXPECT_EQ(engine::AudioClip::LoadFile(dir / "missing.wav"), nullptr);
}

TEST_F(AudioEngine, MissingAssetYieldsNoClipAndPlayingNothingIsHarmless) {
    EXPECT_EQ(engine::AudioClip::Load("sounds/nowhere/none.wav"), nullptr);
    engine::AudioSource& s = Source(nullptr);
    // Playing without a clip must leave the source stopped, and the frames stepped afterwards must
    // cope with it.
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    rt.Step(3);
}

TEST_F(AudioEngine, ClipSetAndGetDataWrapPastTheEnd) {
    auto clip = engine::AudioClip::Create("ring", 4, 1, 8000);
    // Writing three samples at offset 3 of a four-sample clip puts 1 in slot 3, then wraps to put
    // 2 and 3 in slots 0 and 1. Slot 2 is untouched, hence 2, 3, 0, 1.
    ASSERT_TRUE(clip->SetData(std::vector<float>{1, 2, 3}, 3));
    std::vector<float> got(4);
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(got, (std::vector<float>{2, 3, 0, 1}));
    EXPECT_EQ(engine::AudioClip::Create("bad", 0, 1, 8000), nullptr);
}

TEST_F(AudioEngine, ResamplesAClipToTheOutputRateKeepingPitchAndLength) {
    engine::AudioSource& s = Source(ClipOf(audiotest::Sine(400.0f, 0.5f, 22050, 22050), 22050));
    s.Play();
    // The clip is 22050 frames at 22050 Hz, one second or 48000 output frames. After 47990 it must
    // still be playing; the 20 mixed later carry it past the end.
    const auto out = audiotest::MixLeft(rt.runtime, 47990);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(audiotest::EstimateF0(out, 48000), 400.0, 2.0);
    audiotest::MixLeft(rt.runtime, 20);
    EXPECT_FALSE(s.IsPlaying()) << "one second of clip is one second of output";
}

TEST_F(AudioEngine, KidGroupRaisesPitchWithoutChangingLengthOrTiming) {
    // Half a second of silence, then half a second of voice.
    std::vector<float> samples(22050, 0.0f);
    const auto voice = audiotest::Voice(200.0f, 0.5f, 44100, 22050);
    samples.insert(samples.end(), voice.begin(), voice.end());
    engine::AudioSource& s = Source(ClipOf(samples, 44100), "kid");
    s.Play();
    // Silence and voice together are 44100 frames at 44100 Hz, one second. The checks at 47900 and
    // 48100 output frames therefore bracket the natural end, and a stretched clip would still be
    // playing at the second.
    const auto out = audiotest::MixLeft(rt.runtime, 47900);
    EXPECT_TRUE(s.IsPlaying());
    audiotest::MixLeft(rt.runtime, 200);
    EXPECT_FALSE(s.IsPlaying()) << "the pitch effect must not stretch the clip";

    // Twelve semitones double a frequency, so the factor is two to the power of semitones over
    // twelve.
    const double ratio = std::pow(2.0, engine::AudioMixer::KID_PITCH_SEMITONES / 12.0);
    // The voice starts at output frame 24000. Taking 28000 to 46000 keeps the onset and the end
    // out of the pitch estimate.
    const std::vector<float> voiced(out.begin() + 28000, out.begin() + 46000);
    EXPECT_NEAR(audiotest::EstimateF0(voiced, 48000), 200.0 * ratio, 200.0 * ratio * 0.03);
    // The voice comes out where it was recorded, within a frame (800 output samples).
    std::size_t onset = 0;
    while (onset < out.size() && std::abs(out[onset]) < 0.05f) ++onset;
    EXPECT_NEAR(static_cast<double>(onset), 24000.0, 800.0);
}

TEST_F(AudioEngine, PositionsFollowTheMixedOutput) {
    engine::AudioSource& s = Source(ClipOf(std::vector<float>(44100, 0.1f), 44100));
    s.Play();
    audiotest::MixLeft(rt.runtime, 4800);
    // 4800 output frames are 0.1 s, which is 4410 frames of a 44.1 kHz clip. The same ratio gives
    // every position below.
    EXPECT_EQ(s.TimeSamples(), 4410);
    EXPECT_NEAR(s.Time(), 0.1f, 1e-4f);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    audiotest::MixLeft(rt.runtime, 4800);
    // Mixing while paused must not move the position.
    EXPECT_EQ(s.TimeSamples(), 4410);
    s.UnPause();
    s.TimeSamples(100);
    audiotest::MixLeft(rt.runtime, 480);
    // From the seek to 100, 480 output frames add 441.
    EXPECT_EQ(s.TimeSamples(), 541);

    s.Stop();
    s.PlayDelayed(0.05);
    EXPECT_TRUE(s.IsPlaying());
    const auto out = audiotest::MixLeft(rt.runtime, 4800);
    // A delay of 0.05 s is 2400 output frames, so 2399 is the last silent one. The other 2400
    // frames of this mix advance the clip by 2205.
    EXPECT_EQ(out[2399], 0.0f);
    EXPECT_NEAR(out[2400], 0.1f, 1e-6f);
    EXPECT_EQ(s.TimeSamples(), 2205);

    s.Mute(true);
    const auto muted = audiotest::MixLeft(rt.runtime, 480);
    EXPECT_EQ(*std::max_element(muted.begin(), muted.end()), 0.0f);
    // 2205 plus the 441 frames covered while muted.
    EXPECT_EQ(s.TimeSamples(), 2646) << "a muted source keeps its place";
}

TEST_F(AudioEngine, SpectrumShowsASineInItsBinWithBlackmanHarris) {
    const float binHz = 48000.0f / 2048.0f;
    // A tone at ten times the bin width completes exactly ten cycles in 2048 samples, which
    // centres it on bin 10. The checks on bins 14 and 40 then measure how little leaks away from
    // it.
    engine::AudioSource& s = Source(ClipOf(audiotest::Sine(10 * binHz, 0.5f, 48000, 48000), 48000));
    s.Play();
    // Mixes twice the 2048 samples that the bin width is based on, so the tone fills the analysed
    // stretch.
    audiotest::MixLeft(rt.runtime, 4096);
    std::vector<float> bins(1024);
    s.GetSpectrumData(bins, 0, engine::FftWindow::BlackmanHarris);
    EXPECT_NEAR(bins[10], 0.5f, 0.01f);
    EXPECT_LT(bins[14], 1e-3f);
    EXPECT_LT(bins[40], 1e-4f);
}

TEST(AudioHeadless, WritesOneFrameOfOutputPerFrameAndFeedsTheMicrophoneFromAFile) {
    const test::TempDir dir("audio-headless");
    const auto micFile = dir / "mic.wav";
    const auto outFile = dir / "out.wav";
    // 22.05 kHz stereo on disk: the microphone wants 44.1 kHz mono.
    std::vector<float> stereo;
    for (int i = 0; i < 22050; ++i) {
        stereo.push_back(0.25f);
        stereo.push_back(0.75f);
    }
    ASSERT_TRUE(engine::WriteWavFile(micFile, stereo, 2, 22050));
    {
        // The inner block destroys the runtime before the output file is read back.
        test::TestRuntime rt({.headless = true, .micFile = micFile, .micStart = 0.5, .audioOut = outFile});
        // A looping one-second recording at 44100 Hz, so its position wraps to 0 after 44100
        // frames.
        auto clip = engine::Microphone::Start("", true, 1, 44100);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(engine::Microphone::IsRecording(""));
        auto& s = rt.Create("Speaker").AddComponent<engine::AudioSource>(
            [&](engine::AudioSource& a) { a.Clip(engine::AudioClip::Create("hum", 48000, 1, 48000)); });
        s.Play();
        rt.Step(30);
        // Thirty frames of 1/60 s are half a second, or 22050 recorded frames. That is also when
        // the microphone file begins, so everything up to here is silence.
        EXPECT_EQ(engine::Microphone::GetPosition(""), 22050);
        EXPECT_NEAR(clip->Data()[22049], 0.0f, 1e-6f) << "before micStart the microphone hears nothing";
        rt.Step(30);
        EXPECT_EQ(engine::Microphone::GetPosition(""), 0);
        // The file's channels hold 0.25 and 0.75; mixed down to mono they average 0.5.
        EXPECT_NEAR(clip->Data()[22050], 0.5f, 1e-3f);
        EXPECT_NEAR(clip->Data()[44099], 0.5f, 1e-3f);
        engine::Microphone::End("");
        EXPECT_FALSE(engine::Microphone::IsRecording(""));
        rt.Step(15);
    }
    auto out = engine::ReadSoundFile(outFile);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->frequency, 48000);
    EXPECT_EQ(out->channels, 2);
    // The steps add up to 30 + 30 + 15 = 75, and each writes 48000 / 60 = 800 frames.
    EXPECT_EQ(out->Frames(), 75u * 800u);
}

TEST(AudioHeadless, WithoutAMicrophoneStartGivesNothing) {
    test::TestRuntime rt;
    EXPECT_TRUE(engine::Microphone::Devices().empty());
    // With no microphone file configured there is no device, so a recording must be refused with a
    // null clip.
    EXPECT_EQ(engine::Microphone::Start("", true, 1, 44100), nullptr);
    EXPECT_FALSE(engine::Microphone::IsRecording(""));
}

}  // namespace

namespace {

// SDL's dummy driver stands in for a sound card: the mixer keeps the ring about 40 ms ahead.
TEST(AudioSdl, KeepsTheDeviceRingFortyMillisecondsAhead) {
    // The driver choice is only needed while the device opens. It is removed straight after, so it
    // does not leak into later tests in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto device = engine::SdlAudioDevice::Open(why);
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << why;
    const int first = device->FramesToRender(1.0 / 60);
    // 40 ms at 48 kHz is 1920 frames. An empty ring asks for at least that, with up to 1024 more
    // allowed.
    EXPECT_GE(first, 1920);
    EXPECT_LE(first, 1920 + 1024);
    std::vector<float> silence(static_cast<std::size_t>(2 * first), 0.0f);
    device->Submit(silence.data(), first);
    EXPECT_LE(device->FramesToRender(1.0 / 60), 1024) << "a full ring asks for little more";
}

}  // namespace
