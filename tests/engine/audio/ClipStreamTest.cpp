/*
 * Checks that a clip played from its file sounds exactly like the same clip held decoded in
 * memory, and that a microphone file is heard only up to a time limit. The streaming tests write a
 * stereo WAV file just over or well under the length at which clips start to stream, load it and
 * collect what a source plays. Each run uses a new source and removes it again, so runs in one
 * runtime do not mix. The microphone test records a file longer than the limit and samples it on
 * both sides.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/AudioTestTools.h"

namespace {
// At this rate one second is 8000 file frames, and each file frame lasts six frames of 48 kHz
// output.
constexpr int RATE = 8000;

/// A stereo file of `seconds`: a sine on the left, a falling ramp on the right.
std::filesystem::path WriteMusic(const std::filesystem::path& file, double seconds) {
    const int frames = static_cast<int>(seconds * RATE);
    const auto sine = audiotest::Sine(330.0f, 0.5f, RATE, frames);
    std::vector<float> stereo;
    for (int i = 0; i < frames; ++i) {
        stereo.push_back(sine[static_cast<std::size_t>(i)]);
        // The ramp falls from 0.9 through 0 at frame 2500 to just above -0.9, then starts over
        // every 5000 frames. Unlike the sine on the left, it makes swapped channels or a wrong
        // position visible.
        stereo.push_back(0.9f - 1.8f * static_cast<float>(i % 5000) / 5000.0f);
    }
    // A fatal assertion cannot be used in a function that returns a value, so a failed write is
    // only recorded here.
    EXPECT_TRUE(engine::WriteWavFile(file, stereo, 2, RATE));
    return file;
}

/// What one source plays of `clip` over `frames` output frames, set up by `start`.
template <class Start>
std::vector<float> Played(test::TestRuntime& t, std::shared_ptr<engine::AudioClip> clip, int frames, Start start) {
    auto& source = t.Create("Music").AddComponent<engine::AudioSource>();
    source.Clip(std::move(clip));
    start(source);
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    auto* mixer = t.runtime.FindSystem<engine::AudioMixer>();
    // Mixes in blocks of 1000 frames, the last one shorter if needed, so a streamed clip is read
    // over many calls. The buffer offset is doubled because the output is interleaved stereo.
    for (int at = 0; at < frames; at += 1000) mixer->Mix(out.data() + 2 * at, std::min(1000, frames - at));
    // Destroying the object and stepping a frame lets the removal take effect before the next run
    // starts on the same runtime.
    t.runtime.Destroy(source.Host());
    t.Step();
    return out;
}
}  // namespace

TEST(ClipStream, LongFilesPlayFromTheFileExactlyAsDecodedOnes) {
    const test::TempDir dir("stream");
    const auto file = WriteMusic(dir / "music.wav", engine::AudioClip::STREAM_AFTER_SECONDS + 5.0);
    test::TestRuntime t;
    const auto streamed = engine::AudioClip::LoadFile(file);
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_TRUE(streamed->Data().empty()) << "nothing of a long file is held decoded";
    // The reference is the same file read in full and put into an ordinary clip, so both sides
    // start from identical samples.
    const auto decodedSound = engine::ReadSoundFile(file);
    ASSERT_TRUE(decodedSound);
    auto decoded = engine::AudioClip::Create("decoded", static_cast<int>(decodedSound->Frames()), 2, RATE);
    decoded->MutableData() = decodedSound->samples;
    ASSERT_EQ(streamed->Samples(), decoded->Samples());

    struct Case {
        const char* what;
        int frames;
        std::function<void(engine::AudioSource&)> start;
    };
    // Starting 3000 frames before the end leaves 0.375 s, or 18000 output frames. The 96000 frames
    // mixed therefore go well past the end, into the loop or into silence.
    const int end = decoded->Samples();
    const Case cases[] = {
        {"from the start", 48000, [](engine::AudioSource& s) { s.Play(); }},
        {"from a seek", 48000, [](engine::AudioSource& s) { s.TimeSamples(123457); s.Play(); }},
        {"looping past the end", 96000, [end](engine::AudioSource& s) { s.Loop(true); s.TimeSamples(end - 3000); s.Play(); }},
        {"to its end and stopping", 96000, [end](engine::AudioSource& s) { s.TimeSamples(end - 3000); s.Play(); }},
        {"through the kid voice", 48000, [](engine::AudioSource& s) { s.OutputGroup("kid"); s.TimeSamples(9000); s.Play(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fromFile = Played(t, streamed, c.frames, c.start);
        const auto fromMemory = Played(t, decoded, c.frames, c.start);
        ASSERT_EQ(fromFile.size(), fromMemory.size());
        float loudest = 0.0f;
        for (std::size_t i = 0; i < fromFile.size(); ++i) {
            // Exact equality is intended: where the samples come from must make no difference, not
            // even in rounding.
            ASSERT_EQ(fromFile[i], fromMemory[i]) << "sample " << i;
            loudest = std::max(loudest, std::abs(fromFile[i]));
        }
        // Two silent runs would also be equal, so this makes sure that something was heard.
        EXPECT_GT(loudest, 0.3f);
    }
}

TEST(ClipStream, ShortFilesStayDecodedAndAVanishedFileIsSilence) {
    const test::TempDir dir("stream-short");
    test::TestRuntime t;
    const auto effect = engine::AudioClip::LoadFile(WriteMusic(dir / "effect.wav", 2.0));
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Streamed());
    // Two seconds of two channels at 8000 Hz are 32000 samples, all held in memory.
    EXPECT_EQ(effect->Data().size(), 2u * 2 * RATE);

    const auto file = WriteMusic(dir / "gone.wav", engine::AudioClip::STREAM_AFTER_SECONDS + 1.0);
    const auto streamed = engine::AudioClip::LoadFile(file);
    ASSERT_TRUE(streamed && streamed->Streamed());
    // The file goes after loading but before playing, so the clip already counts as streamed when
    // its samples can no longer be read. The result must be silence and not a failure.
    std::filesystem::remove(file);
    const auto out = Played(t, streamed, 4800, [](engine::AudioSource& s) { s.Play(); });
    EXPECT_TRUE(std::ranges::all_of(out, [](float v) { return v == 0.0f; }));
}

TEST(MicrophoneFile, OnlyTheFirstMinutesOfALongFileAreHeard) {
    const test::TempDir dir("mic-cap");
    const double seconds = engine::HeadlessAudioDevice::MAX_MIC_FILE_SECONDS + 20.0;
    const auto file = dir / "long.wav";
    // The file holds 0.5 from start to end, so any silence in the recording comes from the limit
    // and not from the file.
    ASSERT_TRUE(engine::WriteWavFile(file, std::vector<float>(static_cast<std::size_t>(seconds * 4000), 0.5f), 1, 4000));
    test::TestRuntime t({.headless = true, .micFile = file, .micStart = 0.0});
    // The recording does not loop and is five seconds longer than the time stepped below, so it
    // neither wraps nor fills up.
    const int lengthSec = static_cast<int>(seconds) + 10;
    auto clip = engine::Microphone::Start("", false, lengthSec, 4000);
    ASSERT_TRUE(clip);
    t.StepSeconds(seconds + 5.0);
    struct Case {
        double at;
        float heard;
    };
    // Two points lie one second either side of the limit. The last is still inside the file, which
    // shows that the sound does not come back later.
    const Case cases[] = {{1.0, 0.5f}, {engine::HeadlessAudioDevice::MAX_MIC_FILE_SECONDS - 1.0, 0.5f},
                          {engine::HeadlessAudioDevice::MAX_MIC_FILE_SECONDS + 1.0, 0.0f}, {seconds - 1.0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // Recording and file both start at time 0 and the clip is mono at 4000 Hz, so a time in
        // seconds times 4000 is the sample index.
        EXPECT_NEAR(clip->Data()[static_cast<std::size_t>(c.at * 4000)], c.heard, 1e-3f);
    }
}
