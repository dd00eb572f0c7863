// Frame cost in the bath with every bubble showing and the shower spraying over him: the
// update alone, and the update with the software render at 1280x720 (the water's cone and
// drops, the twenty bubbles, his bathing state, the stepped report, the physics step).
// And the 2D physics alone: one fixed step of 200 falling dynamic bodies and 50 code-moved
// sensors in one world, with the touches handed out after it.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/setup/EngineSetup.h"
#include "engine/tween/Tween.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/FillProgress.h"
#include "game/scenes/bathing/BathingScene.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/scenes/bathing/Foam.h"
#include "game/scenes/bathing/Shower.h"

namespace {

// A cap of 3600 frames on the boot loop; if the bath is still not active by then, the null check
// on the boy and shower reports it.
constexpr std::uint64_t BATH_BOOT_FRAMES = 60 * 60;
constexpr double BATH_SETTLE_SECONDS = 2.0;

// The argument picks the variant: 0 runs the update alone, 1 draws as well. Boot, settling and the
// lookups happen before the timed loop, so only the loop's body counts.
void BM_BathFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(bench::Options(state.range(0) != 0), &platform);
    engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
    game::InstallGame(runtime, game::GameConfig{.startScene = BathingScene::NAME});
    const auto step = [&] { runtime.Frame(platform.NextFrameDelta()); };
    while (runtime.GetScenes().ActiveSceneName() != BathingScene::NAME && runtime.GetTime().FrameCount() < BATH_BOOT_FRAMES) step();
    BathingScenePlayer* boy = BathingScenePlayer::Instance();
    Shower* shower = boy ? boy->shower.Get() : nullptr;
    if (!boy || !shower) {
        state.SkipWithError("the bath was never set out");
        return;
    }
    // Gathered once and reused every round, so these pointers hold only while the bubbles stay
    // alive.
    const std::vector<Foam*> bubbles = boy->Host().GetComponentsInChildren<Foam>(true);
    shower->InitDrag({}, 0.0f);
    // The deadline is in game time, which advances with each stepped frame, not in wall time.
    const double until = runtime.GetTime().TimeSinceStart() + BATH_SETTLE_SECONDS;
    while (runtime.GetTime().TimeSinceStart() < until) step();
    int frame = 0;
    for (auto _ : state) {
        // Every bubble showing at its soaped size, whatever the water did last frame, and the
        // water swept over him.
        for (Foam* bubble : bubbles) {
            // Running tweens go first, since one still active could overwrite the scale during the
            // coming step.
            engine::Tween::KillTweensOf(bubble->HostTransform());
            bubble->HostTransform().LocalScale(glm::vec3(1.25f));
            bubble->renderer->Enabled(true);
        }
        // The sweep swings 1.5 units either side of the middle, and one full swing takes about 126
        // frames (2π / 0.05). The counter rises before use, so the first x is about 0.07.
        shower->HostTransform().Position({1.5f * std::sin(0.05f * static_cast<float>(++frame)), 3.0f, 0.0f});
        step();
        // Once nothing remains to wash, progress returns to zero, so later rounds still measure
        // washing rather than a finished bath.
        if (boy->GetRemainingValue() <= 0.0f) boy->baseProgress->SetVal(0.0f);
    }
    if (engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>()) {
        state.counters["world_draws"] = render->LastWorldDrawCount();
        state.counters["rasters"] = static_cast<double>(render->Textures().RasterisationCount());
    }
}
BENCHMARK(BM_BathFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

// Steps the physics world directly, with no platform and no whole frames, so scene updates and
// drawing stay out of the figure. The world carries over between rounds: early ones measure
// falling bodies, later ones bodies that have had time to land.
void BM_Physics2DStep(benchmark::State& state) {
    engine::Runtime runtime(bench::Options(false));
    engine::InstallPhysics2D(runtime);
    engine::Physics2D& physics = *runtime.FindSystem<engine::Physics2D>();
    engine::Scene& scene = runtime.GetScenes().ActiveScene();
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform.Position({0.0f, -6.0f, 0.0f});
    ground.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.type = engine::BodyType2D::Static; });
    // One unit thick and centred at -6, so its top lies at -5.5 and a ball of radius 0.2 rests
    // with its centre near -5.3.
    ground.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.size = {60.0f, 1.0f}; });
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& food = scene.CreateObject("Food");
        // Five rows of forty: i % 40 gives the column and the integer division i / 40 the row.
        // Body 0 starts at (-10, 0) and body 199 at (9.5, 4.8). Columns 0.5 apart leave 0.1
        // between balls 0.4 wide, so none overlap at the start.
        food.transform.Position({-10.0f + 0.5f * static_cast<float>(i % 40), static_cast<float>(i / 40) * 1.2f, 0.0f});
        food.AddComponent<engine::Rigidbody2D>();
        food.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) { c.radius = 0.2f; });
    }
    std::vector<engine::GameObject*> sensors;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& cloud = scene.CreateObject("Cloud");
        // Without gravity the body does not fall between the positions the loop sets.
        cloud.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
        cloud.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
            c.isTrigger = true;
            c.size = {0.8f, 0.4f};
        });
        sensors.push_back(&cloud);
    }
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // Each sensor keeps its own column, swaying one unit sideways, while its height runs
        // between -5 and 1, slightly out of phase with its neighbours. At tick 1 sensor 0 is near
        // (-11.9, -4.88). At the low end its box reaches -5.2, below the tops of balls resting on
        // the ground, so touches go on after the fall.
        for (std::size_t i = 0; i < sensors.size(); ++i)
            sensors[i]->transform.Position({-12.0f + 0.5f * static_cast<float>(i) + std::sin(0.1f * static_cast<float>(tick)),
                                            -5.0f + 6.0f * std::fabs(std::sin(0.02f * static_cast<float>(tick + static_cast<int>(i)))), 0.0f});
        physics.StepWorld(0.02f);
    }
    // Read once after the loop, so it shows the touches at the final step, not an average.
    state.counters["touching"] = static_cast<double>(physics.TouchCount());
}
BENCHMARK(BM_Physics2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
