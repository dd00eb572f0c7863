#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchOptions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"

namespace bench {

/// The whole game booted straight into one mini game and settled, to measure its frames.
struct MiniGameRun {
    static constexpr std::uint64_t MAX_BOOT_FRAMES = 60 * 60;
    static constexpr double SETTLE_SECONDS = 1.5;

    MiniGameRun(bool render, const char* scene) : runtime(Options(render), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{.startScene = scene});
        while (runtime.GetScenes().ActiveSceneName() != scene && runtime.GetTime().FrameCount() < MAX_BOOT_FRAMES) Step();
        const double until = runtime.GetTime().TimeSinceStart() + SETTLE_SECONDS;
        while (runtime.GetTime().TimeSinceStart() < until) Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    /// What the pictures cost: how many rasters were made, and the megabytes they hold.
    void Counters(benchmark::State& state) {
        if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
            state.counters["rasters"] = static_cast<double>(render->Textures().RasterisationCount());
            state.counters["raster_MB"] = static_cast<double>(render->Textures().RasterBytes()) / (1 << 20);
        }
    }
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

}  // namespace bench
