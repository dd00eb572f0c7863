#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"

namespace {

std::shared_ptr<engine::AudioClip> Level(const char* name, float level, int frames) {
    auto clip = engine::AudioClip::Create(name, frames, 1, 48000);
    clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), level), 0);
    return clip;
}

}  // namespace

// A key struck over a song: the note adds to the song for its length and is gone, the song
// goes on untouched (same clip, still playing); two notes struck together both sound.
TEST(AudioOneShot, SoundsOverTheClipForItsLengthAndLeavesTheClipAlone) {
    test::TestRuntime rt;
    auto& source = rt.Create("Boy").AddComponent<engine::AudioSource>();
    const auto song = Level("song", 0.2f, 48000);
    source.Clip(song);
    source.Play();
    audiotest::MixLeft(rt.runtime, 100);
    source.PlayOneShot(Level("note", 0.3f, 1000));
    source.PlayOneShot(Level("note2", 0.1f, 500), 0.5f);
    const std::vector<float> out = audiotest::MixLeft(rt.runtime, 2000);
    EXPECT_NEAR(out[10], 0.2f + 0.3f + 0.05f, 1e-4f) << "both notes at their volume over the song";
    EXPECT_NEAR(out[700], 0.5f, 1e-4f) << "the shorter note is over";
    EXPECT_NEAR(out[1500], 0.2f, 1e-4f) << "the song alone again";
    EXPECT_EQ(source.Clip(), song);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.OneShotsPlaying(), 0);
}

// On a silent source a one-shot sounds by itself; Stop ends it (after the short ramp), and a
// paused source holds it until UnPause.
TEST(AudioOneShot, StopEndsItAndPauseHoldsIt) {
    test::TestRuntime rt;
    auto& source = rt.Create("Boy").AddComponent<engine::AudioSource>();
    source.PlayOneShot(Level("note", 0.4f, 4800));
    EXPECT_NEAR(audiotest::MixLeft(rt.runtime, 100).back(), 0.4f, 1e-4f);
    source.Pause();
    EXPECT_NEAR(audiotest::MixLeft(rt.runtime, 100).back(), 0.0f, 1e-4f) << "held while paused";
    source.UnPause();
    EXPECT_NEAR(audiotest::MixLeft(rt.runtime, 100).front(), 0.4f, 1e-4f) << "and goes on after";
    source.Stop();
    const std::vector<float> after = audiotest::MixLeft(rt.runtime, 1000);
    EXPECT_LT(after.front(), 0.4f) << "ramping down";
    EXPECT_NEAR(after[400], 0.0f, 1e-4f) << "silent after the ramp";
    EXPECT_EQ(source.OneShotsPlaying(), 0);
}
