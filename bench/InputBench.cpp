/*
 * Times touch picking and the animated figure separately, each in a small scene built by hand
 * instead of the booted game. The raycast benchmark calls the query directly, while the figure
 * benchmark runs whole frames and takes drawing as its argument.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/SphereCollider.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/setup/EngineSetup.h"
#include "game/character/BimblyFigure.h"

namespace {


// A finger's ray through a room of 50 touchable things (half boxes, half spheres, rotated).
void BM_RaycastFiftyColliders(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(false), &platform);
    engine::Scene& scene = runtime.GetScenes().ActiveScene();
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& o = scene.CreateObject("Thing");
        // Ten columns from x = -5 to 4 and five rows from y = -2.5 to 1.5, each thing 0.1 deeper
        // than the last, down to z = 4.9.
        o.transform.Position({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 2.5f, 0.1f * i});
        o.transform.LocalEulerAngles({0, 0, 7.0f * i});
        if (i % 2)
            o.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {0.8f, 0.6f, 0.2f}; });
        else
            o.AddComponent<engine::SphereCollider>([](engine::SphereCollider& s) { s.radius = 0.4f; });
    }
    float x = -5.0f;
    for (auto _ : state) {
        // Starts in front of everything and passes 0.2 below the centres of the row at y = 0.5.
        auto hit = engine::Raycast({{x, 0.3f, -10.0f}, {0, 0, 1}});
        benchmark::DoNotOptimize(hit);
        // Sweeps across the columns so successive casts differ. The wrap is tested before
        // stepping, so the last cast is near x = 5.36.
        x = x > 5.0f ? -5.0f : x + 0.37f;
    }
}
BENCHMARK(BM_RaycastFiftyColliders);

// One whole frame of the animated boy: animator, pupils, mouth, and (second run) drawing.
void BM_BimblyFrame(benchmark::State& state) {
    // The argument is 0 for update alone and 1 for drawing as well.
    const bool render = state.range(0) != 0;
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(render), &platform);
    engine::InstallEngineSystems(runtime, {.headless = true});
    engine::Scene& scene = runtime.GetScenes().ActiveScene();
    engine::GameObject& cam = scene.CreateObject("Camera");
    cam.transform.Position({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    engine::GameObject& stage = scene.CreateObject("Stage");
    stage.transform.Position({0, -3.2f, 0});
    BimblyFigure::Build(stage);
    for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60.0);  // rasterise the art first
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
}
BENCHMARK(BM_BimblyFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
