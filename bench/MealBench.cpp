// Frame cost at the breakfast table while the child drags a food toward his mouth: the update
// alone, and the update with the software render at 1280x720. The piece circles near his mouth
// every frame (the look, the distance, the mouth opening wider, the tray's piece moved), never
// quite reaching it, so every frame is a dragging one.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/eating/EatingScene.h"
#include "game/scenes/eating/EatingScenePlayer.h"
#include "game/scenes/eating/FoodManager.h"

namespace {

// Cap on the boot loop: 60 * 60 = 3600 frames, so a boot that never reaches the breakfast table
// cannot spin for ever.
constexpr std::uint64_t MEAL_MAX_BOOT_FRAMES = 60 * 60;
constexpr double MEAL_SETTLE_SECONDS = 2.0;

// Boots the game at breakfast, buys the first thing on the menu so that the tray holds a piece,
// then times one drag step and one frame per iteration. The boot and the purchase run before the
// timed loop and stay out of the figure.
void BM_MealDragFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(state.range(0) != 0), &platform);
    engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
    game::InstallGame(runtime, game::GameConfig{.startScene = EatingScene::BREAKFAST});
    const auto step = [&] { runtime.Frame(platform.NextFrameDelta()); };
    while (runtime.GetScenes().ActiveSceneName() != EatingScene::BREAKFAST && runtime.GetTime().FrameCount() < MEAL_MAX_BOOT_FRAMES) step();
    step();
    engine::GameObject* menu = runtime.GetScenes().ActiveScene().Find("SceneItems");
    const SceneItems* items = menu ? menu->GetComponent<SceneItems>() : nullptr;
    FoodItem* apple = items && !items->allSceneItems.empty() && items->allSceneItems.front()
                          ? dynamic_cast<FoodItem*>(items->allSceneItems.front()->objects.front().Get())
                          : nullptr;
    // OnPurchase runs only after Purchase has succeeded. With no apple or a refused purchase the
    // code goes on, and an empty tray is caught by the check below.
    if (apple && apple->Purchase(0)) apple->OnPurchase();
    // The wait is in game time, which the frames themselves advance, so it takes as many steps as
    // two game seconds need however fast the machine is.
    const double until = runtime.GetTime().TimeSinceStart() + MEAL_SETTLE_SECONDS;
    while (runtime.GetTime().TimeSinceStart() < until) step();
    EatingScenePlayer* boy = EatingScenePlayer::Instance();
    engine::GameObject* trayObject = runtime.GetScenes().ActiveScene().Find("Tray");
    FoodManager* tray = trayObject ? trayObject->GetComponent<FoodManager>() : nullptr;
    if (!boy || !tray || tray->foods.empty() || !boy->mouthTransform || !engine::Camera::Main()) {
        state.SkipWithError("the table was never laid");
        return;
    }
    FoodItem* piece = tray->foods.front().Get();
    // Taken once, before the loop: the path stays round this fixed screen point even if the boy's
    // head moves. Its z is carried into every drag point, so the piece keeps the mouth's depth.
    const glm::vec3 mouth = engine::Camera::Main()->WorldToScreenPoint(boy->mouthTransform->Bounds().center);
    int frame = 0;
    engine::RenderSystem* drawing = runtime.FindSystem<engine::RenderSystem>();
    // Booting makes pictures too; this baseline leaves them out of rasters_per_frame.
    const std::size_t rastersBefore = drawing ? drawing->Textures().RasterisationCount() : 0;
    for (auto _ : state) {
        const float angle = 0.1f * static_cast<float>(frame++);
        // An ellipse 140 to each side and 40 up and down, centred 140 off the mouth in y. At 0.1
        // radian a frame a turn takes about 63 frames. The nearest point is (0, -100), so the
        // piece stays at least 100 from the mouth.
        const glm::vec3 at = mouth + glm::vec3(140.0f * std::cos(angle), -140.0f + 40.0f * std::sin(angle), 0.0f);
        piece->HostTransform().Position(engine::Camera::Main()->ScreenToWorldPoint(at));
        boy->OnScreenTouchDown(at, piece);
        step();
    }
    if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
        // The count of the last frame alone, not a mean over the run.
        state.counters["world_draws"] = render->LastWorldDrawCount();
        // Pictures made while the food was dragged, per frame: ideally none.
        state.counters["rasters_per_frame"] =
            static_cast<double>(render->Textures().RasterisationCount() - rastersBefore) / static_cast<double>(state.iterations());
        state.counters["turned_MB"] = static_cast<double>(render->Textures().TurnedBytes()) / (1 << 20);
        state.counters["raster_MB"] = static_cast<double>(render->Textures().RasterBytes()) / (1 << 20);
    }
}
BENCHMARK(BM_MealDragFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
