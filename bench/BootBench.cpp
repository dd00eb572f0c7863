// Wall time from a fresh runtime to the boy's room loaded: engine systems, the game's scenes,
// Boot, Splash and Start, stepped frame by frame on the virtual clock as the program would.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/home/StartScene.h"

namespace {

// Generous: the splash lasts a few seconds of game time, not minutes.
constexpr std::uint64_t MAX_FRAMES = 60 * 60;

struct BootRun {
    explicit BootRun(bool render) : runtime(bench::Options(render), &platform) {}
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

void BM_BootToRoom(benchmark::State& state) {
    const bool render = state.range(0) != 0;
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    bool reached = true;
    for (auto _ : state) {
        auto run = std::make_unique<BootRun>(render);
        engine::InstallEngineSystems(run->runtime, engine::EngineSetup{.headless = true});
        game::InstallGame(run->runtime, game::GameConfig{});
        engine::SceneManager& scenes = run->runtime.GetScenes();
        while (scenes.ActiveSceneName() != StartScene::NAME && run->runtime.GetTime().FrameCount() < MAX_FRAMES)
            run->runtime.Frame(run->platform.NextFrameDelta());
        reached = reached && scenes.ActiveSceneName() == StartScene::NAME;
        frames = run->runtime.GetTime().FrameCount();
        gameSeconds = run->runtime.GetTime().TimeSinceStart();
        // Tearing the run down is part of neither the boot nor the room: keep it out of the figure.
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    if (!reached) state.SkipWithError("the room was never loaded");
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_BootToRoom)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
