// One frame of the game with the break card up over the room: the boy's animation, the
// countdown and the interface, without and with drawing at 1280x720.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/ads/screens/AdScreens.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/providers/IAdScreens.h"

namespace {

struct BreakCardUp {
    explicit BreakCardUp(bool render) : runtime(bench::Options(render), &platform) {
        engine::InstallEngineSystems(runtime, {.headless = true});
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime, {});
        for (int i = 0; i < 240; ++i) Step();  // boot, title, then the room
        runtime.Get<IAdScreens>()->ShowBreakCard([] {});
        for (int i = 0; i < 30; ++i) Step();  // his hello under way, every picture rasterised
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }

    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

void BM_BreakCardFrameUpdate(benchmark::State& state) {
    BreakCardUp game(false);
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_BreakCardFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_BreakCardFrameUpdateAndSoftwareRender(benchmark::State& state) {
    BreakCardUp game(true);
    for (auto _ : state) game.Step();
}
BENCHMARK(BM_BreakCardFrameUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace
