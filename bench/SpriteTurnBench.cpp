// Cost of drawing turned pictures in the software renderer: a head-sized picture swaying back
// and forth (the turned rasters are made once, then reused) and one spinning on and on (a new
// angle every frame, so a new raster every frame).
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/setup/EngineSetup.h"

namespace {

/// Arg 0: degrees turned per frame while it sways within +-12 degrees; arg 1: spinning, 7
/// degrees a frame.
void BM_TurnedSpriteFrame(benchmark::State& state) {
    const bool spinning = state.range(0) != 0;
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(true), &platform);
    engine::InstallEngineSystems(runtime, {.headless = true});
    engine::Scene& scene = runtime.GetScenes().ActiveScene();
    engine::GameObject& cam = scene.CreateObject("Camera");
    cam.transform.Position({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    engine::GameObject& head = scene.CreateObject("Head");
    head.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/boy/head.svg";
        s.size = {2.44f, 2.1f};
    });
    float degrees = 0.0f, step = spinning ? 7.0f : 0.4f;
    for (auto _ : state) {
        degrees += step;
        if (!spinning && std::abs(degrees) > 12.0f) step = -step;
        head.transform.LocalEulerAngles({0, 0, degrees});
        runtime.Frame(1.0 / 60.0);
    }
    const engine::TextureCache& cache = runtime.FindSystem<engine::RenderSystem>()->Textures();
    state.counters["rasters"] = static_cast<double>(cache.RasterisationCount());
    state.counters["turned_MB"] = static_cast<double>(cache.TurnedBytes()) / (1 << 20);
}
BENCHMARK(BM_TurnedSpriteFrame)->Arg(0)->Arg(1)->ArgNames({"spinning"})->Unit(benchmark::kMicrosecond);

}  // namespace
