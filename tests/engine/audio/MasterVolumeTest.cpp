/*
 * Measures the master volume by the peak of mixed output. Both tests play a 440 Hz sine of
 * amplitude 0.5 and mix 4800 frames at a time, which is 44 whole periods, so the peak of a block
 * shows the gain. One varies the volume over sources inside and outside a group, the other sends
 * the game away and back while a source plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestRuntime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"

namespace {

float PeakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(MasterVolume, ScalesEverySourceAndEveryGroupAndStaysWithinSilenceAndFull) {
    struct Case {
        const char* name;
        float set;
        float gain;
    };
    const Case cases[] = {{"full", 1.0f, 1.0f}, {"a third", 0.3f, 0.3f}, {"silence", 0.0f, 0.0f}, {"above full", 4.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestRuntime rt;
        auto* mixer = rt.runtime.FindSystem<engine::AudioMixer>();
        // The grouped source comes out at half level. Both sources start in the same mix and so in
        // phase, which makes their peaks add: 0.5 + 0.25 = 0.75 at full, 0.225 at a third.
        mixer->AddGroup({.name = "music", .volume = 0.5f});
        const auto tone = audiotest::Sine(440.0f, 0.5f, 48000, 48000);
        for (const char* group : {"", "music"}) {
            auto clip = engine::AudioClip::Create("tone", static_cast<int>(tone.size()), 1, 48000);
            clip->SetData(tone, 0);
            rt.Create(group).AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
                s.Clip(clip);
                s.OutputGroup(group);
            }).Play();
        }
        mixer->MasterVolume(c.set);
        EXPECT_NEAR(PeakOf(audiotest::MixLeft(rt.runtime, 4800)), (0.5f + 0.25f) * c.gain, 0.02f);
    }
}

// A game sent away (minimised, the quit dialog's "I will come back", another window in front)
// keeps running for its reminders and its save, but is not heard: no snoring or music from a
// window that is gone. Back, it sounds again, with its volume.
TEST(MasterVolume, AGameAwayIsSilentAndIsHeardAgainWhenItComesBack) {
    test::TestRuntime rt;
    auto* mixer = rt.runtime.FindSystem<engine::AudioMixer>();
    mixer->MasterVolume(0.6f);
    const auto tone = audiotest::Sine(440.0f, 0.5f, 48000, 48000);
    auto clip = engine::AudioClip::Create("tone", static_cast<int>(tone.size()), 1, 48000);
    clip->SetData(tone, 0);
    auto& source = rt.Create("Music").AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
        s.Clip(clip);
        s.Loop(true);
    });
    source.Play();
    EXPECT_NEAR(PeakOf(audiotest::MixLeft(rt.runtime, 4800)), 0.3f, 0.02f);
    rt.runtime.NotifyPause(true);
    // Compared exactly: the first block after the notice must hold no rest of a fade.
    EXPECT_EQ(PeakOf(audiotest::MixLeft(rt.runtime, 4800)), 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "it goes on, unheard";
    rt.runtime.NotifyPause(false);
    EXPECT_NEAR(PeakOf(audiotest::MixLeft(rt.runtime, 4800)), 0.3f, 0.02f);
    // Going away must not overwrite the stored volume, or there would be nothing to come back to.
    EXPECT_FLOAT_EQ(mixer->MasterVolume(), 0.6f);
}

}  // namespace
