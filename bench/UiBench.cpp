// Interface cost of one frame: 50 widgets laid out, hit-tested and drawn at 1280x720.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// 25 buttons, each a rounded image with a text label: 50 widgets.
struct FiftyWidgets {
    // Builds the widgets and runs one frame, so that first-frame work is done before a benchmark
    // starts timing.
    explicit FiftyWidgets(bool render) : runtime(bench::Options(render), &platform) {
        engine::InstallEngineSystems(runtime, {.headless = true});
        engine::GameObject& canvas = runtime.GetScenes().ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        for (int i = 0; i < 25; ++i) {
            engine::GameObject& b = canvas.CreateChild("Button");
            b.AddComponent<engine::RectTransform>([&](engine::RectTransform& r) {
                // Five columns by five rows, filled row by row: i % 5 is the column and i / 5 the
                // row. Button 7 is in column 2 of row 1, so it gets 30 + 490 = 520 and 40 + 130 =
                // 170.
                r.Place({0, 0}, {220, 96}, {30.0f + 245.0f * static_cast<float>(i % 5), 40.0f + 130.0f * static_cast<float>(i / 5)});
            });
            b.AddComponent<engine::Image>([](engine::Image& img) {
                img.color = {0.3f, 0.7f, 0.4f, 1};
                img.cornerRadius = 40;
            });
            b.AddComponent<engine::Button>();
            engine::GameObject& l = b.CreateChild("Label");
            l.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.Stretch(); });
            l.AddComponent<engine::Text>([&](engine::Text& t) { t.text = "Button " + std::to_string(i); });
        }
        Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }

    // Must stay above the runtime, which is constructed with its address and has to be destroyed
    // first.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

// The frame without drawing: lifecycle steps, widget updates and a pointer hit test.
void BM_UiUpdate50Widgets(benchmark::State& state) {
    FiftyWidgets ui(false);
    engine::UiSystem& system = *ui.runtime.FindSystem<engine::UiSystem>();
    for (auto _ : state) {
        // A fresh move is queued before each frame, so the timing includes handling a pointer
        // event.
        ui.platform.Push({.kind = engine::PlatformEvent::Kind::PointerMove, .position = {640, 360}});
        ui.Step();
        benchmark::DoNotOptimize(system.IsPointerOverUi({640, 360}));
    }
}
BENCHMARK(BM_UiUpdate50Widgets)->Unit(benchmark::kMicrosecond);

// The interface layer alone, drawn into the software target.
void BM_UiDraw50WidgetsSoftware(benchmark::State& state) {
    FiftyWidgets ui(true);
    engine::RenderSystem& render = *ui.runtime.FindSystem<engine::RenderSystem>();
    // The count is static and shared by all texts, so what was rasterised while building is
    // subtracted.
    const std::uint64_t before = engine::Text::RasterisationCount();
    // Calls the render system directly rather than Step, which keeps the update out of the timing.
    for (auto _ : state) render.Render();
    // Unchanged texts are never rasterised again, however many frames are drawn.
    state.counters["text_rasters_per_frame"] =
        static_cast<double>(engine::Text::RasterisationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiDraw50WidgetsSoftware)->Unit(benchmark::kMillisecond);

void BM_UiHitTest(benchmark::State& state) {
    FiftyWidgets ui(false);
    engine::UiSystem& system = *ui.runtime.FindSystem<engine::UiSystem>();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the probe along one line in steps of 7, up to 1281, the first value above 1280,
        // then back to 0. No frame runs in the loop, so the layout stays as the constructor left
        // it.
        x = x > 1280 ? 0 : x + 7;
        benchmark::DoNotOptimize(system.IsPointerOverUi({x, 360}));
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
