// Frame cost in the music room while the drum's song plays and eight notes ring over it: the
// update alone, the update with the software render at 1280x720, and the mixer's share of a
// frame (800 samples at 48 kHz) with that song and those notes.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/music/MusicScene.h"
#include "game/scenes/music/MusicalScenePlayer.h"

namespace {

constexpr std::uint64_t MUSIC_MAX_BOOT_FRAMES = 60 * 60;
constexpr double MUSIC_SETTLE_SECONDS = 2.0;
/// A drum note rings 0.9 s: a key every 6 frames keeps about eight of them sounding.
constexpr int FRAMES_PER_KEY = 6;
constexpr int NOTES_SOUNDING = 8;

struct MusicRoomRig {
    explicit MusicRoomRig(bool render) : runtime(bench::Options(render), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{.startScene = MusicScene::NAME});
        while (runtime.GetScenes().ActiveSceneName() != MusicScene::NAME && runtime.GetTime().FrameCount() < MUSIC_MAX_BOOT_FRAMES) Step();
        const double until = runtime.GetTime().TimeSinceStart() + MUSIC_SETTLE_SECONDS;
        while (runtime.GetTime().TimeSinceStart() < until) Step();
        boy = MusicalScenePlayer::Instance();
        if (boy) boy->PlaySelectedActivity();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    /// The song on, and a new key now and then over it.
    void KeepPlaying(int frame) {
        engine::AudioSource* voice = boy->PlayerSounds.Get();
        if (!voice->IsPlaying()) boy->PlayFullInstrument();
        if (frame % FRAMES_PER_KEY == 0) boy->PlayNote(frame / FRAMES_PER_KEY);
    }

    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
    MusicalScenePlayer* boy = nullptr;
};

void BM_MusicRoomFrame(benchmark::State& state) {
    MusicRoomRig rig(state.range(0) != 0);
    if (!rig.boy || !rig.boy->currentInstuemnt) {
        state.SkipWithError("the music room was never set out");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        rig.KeepPlaying(frame++);
        rig.Step();
    }
    state.counters["notes"] = rig.boy->PlayerSounds->OneShotsPlaying();
}
BENCHMARK(BM_MusicRoomFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_MusicRoomMixOneFrame(benchmark::State& state) {
    MusicRoomRig rig(false);
    if (!rig.boy || !rig.boy->currentInstuemnt) {
        state.SkipWithError("the music room was never set out");
        return;
    }
    for (int i = 0; i < NOTES_SOUNDING; ++i) rig.boy->PlayNote(i);
    engine::AudioMixer& mixer = *rig.runtime.FindSystem<engine::AudioMixer>();
    std::vector<float> out(2 * 800);
    engine::AudioSource* voice = rig.boy->PlayerSounds.Get();
    for (auto _ : state) {
        mixer.Mix(out.data(), 800);
        // Rewound notes keep eight sounding however long the bench runs.
        if (voice->OneShotsPlaying() < NOTES_SOUNDING) {
            state.PauseTiming();
            for (int i = voice->OneShotsPlaying(); i < NOTES_SOUNDING; ++i) rig.boy->PlayNote(i);
            if (!voice->IsPlaying()) rig.boy->PlayFullInstrument();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MusicRoomMixOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
