// Opening the activities panel in the room: the call and the frame that follows, without
// drawing (the goal is under 5 ms of update).
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/scenes/home/StartScene.h"

namespace {

// Boots the game on construction and steps it until the room is active or 3600 frames have passed,
// so a failed boot ends instead of looping forever.
struct ActivitiesRoom {
    ActivitiesRoom() : runtime(bench::Options(false), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        // Stored before the game is installed, so the claim is already in the save when boot
        // starts.
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime, game::GameConfig{});
        while (runtime.GetScenes().ActiveSceneName() != StartScene::NAME && runtime.GetTime().FrameCount() < 3600) Step();
        Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    // Declared before the runtime, which holds its address: members are destroyed in reverse, so
    // the platform outlives it.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

void BM_OpenActivitiesPanel(benchmark::State& state) {
    ActivitiesRoom room;
    ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
    if (!panel) {
        state.SkipWithError("no activities panel in the room");
        return;
    }
    for (auto _ : state) {
        panel->OpenPanel();
        room.Step();
        // Closing and its frame stay untimed, and each round starts with the panel closed.
        state.PauseTiming();
        panel->ClosePanel();
        room.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenActivitiesPanel)->Unit(benchmark::kMillisecond);

}  // namespace
