// Frame cost in the bathroom while the child brushes: the update alone, and the update with the
// software render at 1280x720. The brush is held on his teeth every frame (the brushing state,
// the stepped report, the foam, the cross-faded teeth, the brushing sound's checks).
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/FillProgress.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/BrushingScene.h"
#include "game/scenes/brushing/BrushingScenePlayer.h"

namespace {

constexpr std::uint64_t BRUSHING_MAX_BOOT_FRAMES = 60 * 60;
constexpr double BRUSHING_SETTLE_SECONDS = 2.0;

void BM_BrushingFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(state.range(0) != 0), &platform);
    engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
    game::InstallGame(runtime, game::GameConfig{.startScene = BrushingScene::NAME});
    const auto step = [&] { runtime.Frame(platform.NextFrameDelta()); };
    while (runtime.GetScenes().ActiveSceneName() != BrushingScene::NAME && runtime.GetTime().FrameCount() < BRUSHING_MAX_BOOT_FRAMES) step();
    const double until = runtime.GetTime().TimeSinceStart() + BRUSHING_SETTLE_SECONDS;
    while (runtime.GetTime().TimeSinceStart() < until) step();
    BrushingScenePlayer* boy = BrushingScenePlayer::Instance();
    BrushObject* brush = BrushObject::SelectedObject();
    if (!boy || !brush || !brush->pastePos || !boy->teethBox) {
        state.SkipWithError("the bathroom was never set out");
        return;
    }
    brush->Vibrate(false);
    for (auto _ : state) {
        engine::Transform& holder = brush->HostTransform();
        holder.Position(holder.Position() + boy->teethBox->Bounds().center - brush->pastePos->transform.Position());
        boy->OnScreenTouchDown({640, 360, 0}, brush);
        step();
        // Brushing again from empty keeps every frame a brushing one.
        if (boy->GetRemainingValue() <= 0.0f) boy->baseProgress->SetVal(0.0f);
    }
    if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
        state.counters["world_draws"] = render->LastWorldDrawCount();
        state.counters["rasters"] = static_cast<double>(render->Textures().RasterisationCount());
        state.counters["turned_MB"] = static_cast<double>(render->Textures().TurnedBytes()) / (1 << 20);
        state.counters["raster_MB"] = static_cast<double>(render->Textures().RasterBytes()) / (1 << 20);
    }
}
BENCHMARK(BM_BrushingFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
