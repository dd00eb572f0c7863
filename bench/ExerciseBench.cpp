// Frame cost in the two exercise rooms at their busiest: the gym with the treadmill at full
// speed (his run, the turning rollers, the machine's loop at full volume, the stepped report)
// and the yoga room with a pose played over and over; the update alone, and the update with
// the software render at 1280x720.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/FillProgress.h"
#include "game/scenes/exercise/GymScene.h"
#include "game/scenes/exercise/GymScenePlayer.h"
#include "game/scenes/exercise/YogaScene.h"
#include "game/scenes/exercise/YogaScenePlayer.h"

namespace {

constexpr std::uint64_t EXERCISE_BOOT_FRAMES = 60 * 60;
constexpr double EXERCISE_SETTLE_SECONDS = 2.0;

struct ExerciseRun {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
    ExerciseRun(bool render, const char* scene) : runtime(bench::Options(render), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        game::InstallGame(runtime, game::GameConfig{.startScene = scene});
        while (runtime.GetScenes().ActiveSceneName() != scene && runtime.GetTime().FrameCount() < EXERCISE_BOOT_FRAMES) Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    void Settle() {
        const double until = runtime.GetTime().TimeSinceStart() + EXERCISE_SETTLE_SECONDS;
        while (runtime.GetTime().TimeSinceStart() < until) Step();
    }
    void Counters(benchmark::State& state) {
        if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
            state.counters["world_draws"] = render->LastWorldDrawCount();
            state.counters["rasters"] = static_cast<double>(render->Textures().RasterisationCount());
        }
    }
};

void BM_GymFrame(benchmark::State& state) {
    ExerciseRun run(state.range(0) != 0, GymScene::NAME);
    GymScenePlayer* boy = GymScenePlayer::Instance();
    GymSlider* slider = boy ? boy->Slider.Get() : nullptr;
    if (!boy || !slider || !boy->CurrentEquipment()) {
        state.SkipWithError("the gym was never set out");
        return;
    }
    if (VirtualItemShowcase* shop = VirtualItemShowcase::Instance()) shop->ClosePanel();
    slider->Show();
    slider->ResetSlider(1.0f);
    run.Settle();
    for (auto _ : state) {
        run.Step();
        if (boy->GetRemainingValue() <= 0.0f) boy->baseProgress->SetVal(0.0f);
    }
    run.Counters(state);
}
BENCHMARK(BM_GymFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_YogaFrame(benchmark::State& state) {
    ExerciseRun run(state.range(0) != 0, YogaScene::NAME);
    YogaScenePlayer* boy = YogaScenePlayer::Instance();
    if (!boy) {
        state.SkipWithError("the yoga room was never set out");
        return;
    }
    if (VirtualItemShowcase* shop = VirtualItemShowcase::Instance()) shop->ClosePanel();
    // The star pose, the widest, played again whenever he rests.
    const auto pose = [&] {
        if (!boy->InActivityState()) boy->PlayAnim("StarPose");
    };
    pose();
    run.Settle();
    for (auto _ : state) {
        pose();
        run.Step();
        if (boy->GetRemainingValue() <= 0.0f) boy->baseProgress->SetVal(0.0f);
    }
    run.Counters(state);
}
BENCHMARK(BM_YogaFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
