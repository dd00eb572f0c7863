/*
 * Checks how TalkControl turns the loudness of a playing voice into the z angle of a mouth bone.
 * The fixture puts an emitter, the control and a probe on one object; the probe measures the same
 * spectrum, so the expected angle is computed from what was really playing. Playback is stepped
 * frame by frame and compared with a sliding mean of the probe's levels.
 */
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "TestRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"
#include "game/character/TalkControl.h"

namespace {

/// Reads the voice band of the same emitter in the same frame, after TalkControl did.
struct BandProbe : engine::Component {
    engine::Ref<engine::AudioSource> source;
    std::vector<float> levels;
    void OnUpdate() override {
        std::vector<float> bins(1024);
        source->GetSpectrumData(bins, 0, engine::FftWindow::BlackmanHarris);
        // The end is exclusive: bins 8 to 34 are 27 values, hence the divisor.
        levels.push_back(std::accumulate(bins.begin() + 8, bins.begin() + 35, 0.0f) / 27.0f);
    }
};

struct Mouth : ::testing::Test {
    test::TestRuntime rt;
    engine::GameObject& boy = rt.Create("Boy");
    engine::GameObject& mouthBone = boy.CreateChild("Mouth");
    engine::AudioSource& source = boy.AddComponent<engine::AudioSource>();
    TalkControl* talk = nullptr;
    BandProbe* probe = nullptr;
    const glm::vec3 rest{10.0f, 20.0f, 5.0f};

    void SetUp() override {
        // Posed before TalkControl is added, because the tests measure the opening from this pose.
        mouthBone.transform.LocalEulerAngles(rest);
        talk = &boy.AddComponent<TalkControl>([&](TalkControl& t) {
            t.mouth = &mouthBone;
            t.audioSource = &source;
        });
        probe = &boy.AddComponent<BandProbe>([&](BandProbe& p) { p.source = &source; });
    }
    glm::vec3 Angles() const { return mouthBone.transform.LocalEulerAngles(); }
};

TEST_F(Mouth, StaysAtRestWhileNothingHasPlayed) {
    rt.Step(6);
    EXPECT_NEAR(Angles().x, rest.x, 1e-3f);
    EXPECT_NEAR(Angles().y, rest.y, 1e-3f);
    EXPECT_NEAR(Angles().z, rest.z, 1e-3f);
}

TEST_F(Mouth, FollowsTheMeanOfTheLastFiveBandLevelsAndClosesWhenDisabled) {
    // A voice-band tone whose loudness changes every frame.
    std::vector<float> samples;
    // 800 samples at 48 kHz fill one 60 Hz frame. The amplitude runs 0.1, 0.2 up to 0.5 and starts
    // over, and twelve blocks outlast the ten frames stepped below.
    for (int block = 0; block < 12; ++block) {
        const auto part = audiotest::Sine(351.5625f, 0.1f * static_cast<float>(block % 5 + 1), 48000, 800);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    auto clip = engine::AudioClip::Create("ramp", static_cast<int>(samples.size()), 1, 48000);
    clip->SetData(samples, 0);
    source.Clip(clip);
    source.Play();
    for (std::size_t frame = 1; frame <= 10; ++frame) {
        rt.Step();
        ASSERT_EQ(probe->levels.size(), frame);
        // The first four frames divide by 1, 2, 3 and 4 values, then the window is full.
        const std::size_t n = std::min<std::size_t>(frame, 5);
        // Frame 3 averages levels 1 to 3, while frame 7 averages levels 3 to 7.
        const float mean = std::accumulate(probe->levels.end() - static_cast<std::ptrdiff_t>(n), probe->levels.end(), 0.0f) /
                           static_cast<float>(n);
        SCOPED_TRACE(frame);
        EXPECT_NEAR(Angles().z, rest.z + 40.0f * mean, 1e-3f);
        EXPECT_NEAR(Angles().x, rest.x, 1e-3f);
        EXPECT_NEAR(Angles().y, rest.y, 1e-3f);
    }
    EXPECT_GT(Angles().z - rest.z, 1.0f) << "a loud voice-band tone opens the mouth visibly";
    // No step follows, so the mouth has to close within this call and not at the next update.
    talk->Enabled(false);
    EXPECT_NEAR(Angles().z, rest.z, 1e-3f);
}

}  // namespace
