// Opening the item showcase in an activity scene: the slot tap that fills it and the frame
// that follows, without drawing (the goal is under 5 ms of update).
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/economy/NonConsumableObject.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/flow/MySceneManager.h"

namespace {

constexpr const char* ROOM = "ShowcaseBenchRoom";

// Builds the smallest item tree the showcase needs: one "Brush" collection of four items under an
// object that carries SceneItems. Each item's visiblePart is its own "Model" child, so the child
// has to exist before the component is configured.
void BuildShowcaseRoom(engine::Scene& scene) {
    engine::GameObject& items = scene.CreateObject("Items");
    engine::GameObject& brushes = items.CreateChild("Brushes");
    for (const char* id : {"BlueBrush", "GreenBrush", "StarBrush", "RocketBrush"}) {
        engine::GameObject& object = brushes.CreateChild(id);
        engine::GameObject& model = object.CreateChild("Model");
        object.AddComponent<NonConsumableObject>([&](NonConsumableObject& item) {
            item.Name = id;
            item.visiblePart = &model;
        });
    }
    brushes.AddComponent<BaseItemCollection>([](BaseItemCollection& c) { c.IAPGroupName = "Brush"; });
    items.AddComponent<SceneItems>();
}

struct ShowcaseRoom {
    ShowcaseRoom() : runtime(bench::Options(false), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        runtime.GetScenes().Register(ROOM, {BuildShowcaseRoom, {}});
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{});
        // The home scene has to be active first, because the next line uses
        // MySceneManager::Instance() without a null check.
        StepUntil(StartScene::NAME);
        MySceneManager::Instance()->LoadScene(ROOM, ActivityType::MORNING, false);
        StepUntil(ROOM);
        Step();
    }
    // The cap counts frames since the runtime started, so both waits share it: if the home scene
    // takes 600 frames, the room has 3000 left. Running out is silent here; the benchmark's own
    // checks have to catch it.
    void StepUntil(const char* scene) {
        while (runtime.GetScenes().ActiveSceneName() != scene && runtime.GetTime().FrameCount() < 3600) Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    // Declared before runtime, which is given its address: members are built in this order and
    // destroyed in reverse, so the platform outlives the runtime.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

void BM_OpenShowcase(benchmark::State& state) {
    ShowcaseRoom room;
    VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
    VirutalIAPPanel* bar = VirutalIAPPanel::Instance();
    if (!showcase || !bar || bar->itemSlots.empty() || !bar->itemSlots.front()->GetCollection()) {
        state.SkipWithError("no showcase or no filled slot in the room");
        return;
    }
    VirtualItemSlot* slot = bar->itemSlots.front().Get();
    for (auto _ : state) {
        slot->OnClickHandle();
        room.Step();
        // Closing, and the frame after it, stay off the clock, so each timed pass covers only a
        // tap and its frame, starting after a close.
        state.PauseTiming();
        showcase->ClosePanel();
        room.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShowcase)->Unit(benchmark::kMillisecond);

}  // namespace
