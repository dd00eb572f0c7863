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

}  // namespace
