// Frame cost of the busiest moments of the rooms: the playroom while he swings (his whole
// figure turns and moves every frame, the creak loops) and the party while he celebrates in
// the confetti; the update alone, and the update with the software render at 1280x720.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/birthday/BirthdayScene.h"
#include "game/scenes/birthday/BirthdayScenePlayer.h"
#include "game/scenes/rooms/PlayroomScene.h"
#include "game/scenes/rooms/PlayroomScenePlayer.h"

namespace {

constexpr std::uint64_t ROOMS_MAX_BOOT_FRAMES = 60 * 60;
constexpr double ROOMS_SETTLE_SECONDS = 2.0;

/// The game started in `scene`, settled; false when it never got there.
bool EnterRoom(engine::Runtime& runtime, engine::HeadlessPlatform& platform, const char* scene) {
    engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
    game::InstallGame(runtime, game::GameConfig{.startScene = scene});
    while (runtime.GetScenes().ActiveSceneName() != scene && runtime.GetTime().FrameCount() < ROOMS_MAX_BOOT_FRAMES)
        runtime.Frame(platform.NextFrameDelta());
    const double until = runtime.GetTime().TimeSinceStart() + ROOMS_SETTLE_SECONDS;
    while (runtime.GetTime().TimeSinceStart() < until) runtime.Frame(platform.NextFrameDelta());
    return runtime.GetScenes().ActiveSceneName() == scene;
}

void Report(benchmark::State& state, engine::Runtime& runtime) {
    if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
        state.counters["world_draws"] = render->LastWorldDrawCount();
        state.counters["turned_MB"] = static_cast<double>(render->Textures().TurnedBytes()) / (1 << 20);
    }
}

void BM_PlayroomSwingFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(state.range(0) != 0), &platform);
    if (!EnterRoom(runtime, platform, PlayroomScene::NAME) || !PlayroomScenePlayer::Instance()) {
        state.SkipWithError("the playroom never opened");
        return;
    }
    for (auto _ : state) {
        // Swinging on and on: asked again whenever a swing ends.
        PlayroomScenePlayer* boy = PlayroomScenePlayer::Instance();
        if (boy && !boy->InActivityState()) boy->PlaySelectedActivity();
        runtime.Frame(platform.NextFrameDelta());
    }
    Report(state, runtime);
}
BENCHMARK(BM_PlayroomSwingFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_BirthdayCelebrationFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(state.range(0) != 0), &platform);
    if (!EnterRoom(runtime, platform, BirthdayScene::NAME) || !BirthdayScenePlayer::Instance()) {
        state.SkipWithError("the party never opened");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Tapped about once a second: the jump and the confetti over and over.
        if (frame++ % 60 == 0)
            if (BirthdayScenePlayer* boy = BirthdayScenePlayer::Instance()) boy->OnBabyClick();
        runtime.Frame(platform.NextFrameDelta());
    }
    Report(state, runtime);
}
BENCHMARK(BM_BirthdayCelebrationFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
