#include <gtest/gtest.h>

#include <cmath>

#include "TestRuntime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"

namespace {

/// Largest jump between two neighbouring output samples.
float LargestStep(const std::vector<float>& x) {
    float step = 0.0f;
    for (std::size_t i = 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    return step;
}

std::shared_ptr<engine::AudioClip> Held(float level, int frames) {
    auto clip = engine::AudioClip::Create("held", frames, 1, 48000);
    clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), level), 0);
    return clip;
}

}  // namespace

// A loud held note cut off in the middle: the output ramps down instead of jumping to silence
// (or to the start of the next sound), whichever way it is cut, and is silent a few ms later.
TEST(AudioStopFade, ACutOffSoundRampsDownWithoutAStep) {
    struct Cut {
        const char* name;
        void (*cut)(engine::AudioSource&);
        float after;  // what plays once the ramp is over
    };
    const Cut cuts[] = {
        {"stop", [](engine::AudioSource& s) { s.Stop(); }, 0.0f},
        {"restart", [](engine::AudioSource& s) { s.Play(); }, 0.8f},
        {"new clip", [](engine::AudioSource& s) { s.Clip(Held(0.0f, 48000)), s.Play(); }, 0.0f},
        {"restart then stop", [](engine::AudioSource& s) { s.Play(), s.Stop(); }, 0.0f},
        {"two in a row", [](engine::AudioSource& s) { s.Stop(), s.Play(); }, 0.8f},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        test::TestRuntime rt;
        auto& source = rt.Create("Speaker").AddComponent<engine::AudioSource>();
        // A note held at 0.8 after a soft start, so only the cut can make a step.
        auto clip = engine::AudioClip::Create("note", 48000, 1, 48000);
        std::vector<float> note(48000, 0.8f);
        for (int i = 0; i < 480; ++i) note[static_cast<std::size_t>(i)] = 0.8f * static_cast<float>(i) / 480.0f;
        clip->SetData(note, 0);
        source.Clip(clip);
        source.Play();
        std::vector<float> out = audiotest::MixLeft(rt.runtime, 2000);
        ASSERT_NEAR(out.back(), 0.8f, 1e-4f);
        c.cut(source);
        const std::vector<float> later = audiotest::MixLeft(rt.runtime, 1000);
        out.insert(out.end(), later.begin(), later.end());
        // A restarted note itself comes in with its soft start: 0.8 / 480 a sample.
        EXPECT_LT(LargestStep(out), 0.01f) << "the cut pops";
        EXPECT_NEAR(later[400], c.after * 400.0f / 480.0f, 1e-3f) << "the ramp is over after 5 ms";
    }
}
