/*
 * Times the mixer and the spectrum read on generated tones, with no recorded sound needed. Each
 * benchmark builds a headless runtime, starts sources in its active scene and pulls output by
 * calling Mix itself. A source must be playing and mixed before its spectrum is read.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"

namespace {

// Builds a mono clip from a sine at f0 and its octave at half strength, scaled by 0.2 so the peak
// stays under 0.3. Two seconds at 44100 make 88200 samples.
std::shared_ptr<engine::AudioClip> Tone(int frequency, float seconds, float f0) {
    auto clip = engine::AudioClip::Create("tone", static_cast<int>(static_cast<float>(frequency) * seconds), 1, frequency);
    std::vector<float> s(static_cast<std::size_t>(clip->Samples()));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.2f * static_cast<float>(std::sin(2.0 * std::numbers::pi * f0 * static_cast<double>(i) / frequency) +
                                         0.5 * std::sin(4.0 * std::numbers::pi * f0 * static_cast<double>(i) / frequency));
    clip->SetData(s, 0);
    return clip;
}

struct Rig {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime{engine::RuntimeOptions{.render = false}, &platform};
    Rig() { engine::InstallEngineSystems(runtime, {.headless = true}); }
    engine::AudioMixer& Mixer() { return *runtime.FindSystem<engine::AudioMixer>(); }
    // The clip, loop flag and group are set before Play. Sources loop unless the caller changes
    // that afterwards.
    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, const char* group = "") {
        auto& s = runtime.GetScenes().ActiveScene().CreateObject("s").AddComponent<engine::AudioSource>([&](engine::AudioSource& a) {
            a.Clip(std::move(clip));
            a.Loop(true);
            a.OutputGroup(group);
        });
        s.Play();
        return s;
    }
};

// Eight looping sources at mixed rates, one 60 Hz frame (800 output frames) each iteration.
void BM_MixEightSourcesOneFrame(benchmark::State& state) {
    Rig rig;
    // Even sources run at 22050 and odd ones at 44100, with pitches from 200 to 550 Hz.
    for (int i = 0; i < 8; ++i) rig.Source(Tone(i % 2 ? 44100 : 22050, 2.0f, 200.0f + 50.0f * static_cast<float>(i)));
    // Two channels, interleaved: 800 frames take 1600 floats.
    std::vector<float> out(1600);
    for (auto _ : state) {
        rig.Mixer().Mix(out.data(), 800);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixEightSourcesOneFrame)->Unit(benchmark::kMicrosecond);

// The kid group's pitch effect over 10 s of voice at 44.1 kHz, through the mixer.
void BM_KidPitchTenSecondsOfSpeech(benchmark::State& state) {
    Rig rig;
    auto clip = Tone(44100, 10.0f, 150.0f);
    for (auto _ : state) {
        auto& s = rig.Source(clip, "kid");
        // Source has already started it looping; this lets the ten-second clip end.
        s.Loop(false);
        std::vector<float> out(2 * 48000);
        // Ten mixes of one second each reuse the same buffer, so only the last second remains in
        // it.
        for (int second = 0; second < 10; ++second) rig.Mixer().Mix(out.data(), 48000);
        benchmark::DoNotOptimize(out.data());
        s.Stop();
    }
    // Seconds of audio handled per second of running: 50 ms an iteration would show as 200.
    state.counters["x_realtime"] = benchmark::Counter(10.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KidPitchTenSecondsOfSpeech)->Unit(benchmark::kMillisecond);

// The lip-sync read: 1024 bins of a playing source's output, Blackman-Harris.
void BM_SpectrumReadPerFrame(benchmark::State& state) {
    Rig rig;
    auto& s = rig.Source(Tone(44100, 2.0f, 220.0f));
    std::vector<float> out(1600);
    // Mixed once before timing, so the source has output to analyse; every iteration then reads
    // that same output.
    rig.Mixer().Mix(out.data(), 800);
    std::vector<float> bins(1024);
    for (auto _ : state) {
        s.GetSpectrumData(bins, 0, engine::FftWindow::BlackmanHarris);
        benchmark::DoNotOptimize(bins.data());
    }
}
BENCHMARK(BM_SpectrumReadPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
