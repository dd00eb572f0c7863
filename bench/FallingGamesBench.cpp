// Frame cost of Sky High and Tumble Down at their busiest: the update alone (with the physics
// step), and the update with the software render at 1280x720. Sky High: a cloud and a coin
// sent up every second, three times the game's own pace (about a dozen things rising at once,
// each a trigger body), the boy steered from side to side through them, nothing ending the game. Tumble Down: every ledge
// sliding, the ball pushed sideways all the time (round the edges, off ledge after ledge,
// the column recycled at each landing), the view catching up with it.
#include <benchmark/benchmark.h>

#include "bench/MiniGameRun.h"

#include <cstdint>
#include <limits>

#include "game/minigames/skyhigh/SkyHighScene.h"
#include "game/minigames/skyhigh/SkyHigh_Player.h"
#include "game/minigames/skyhigh/Spawner.h"
#include "game/minigames/tumbledown/ParentBlock.h"
#include "game/minigames/tumbledown/Player.h"
#include "game/minigames/tumbledown/SmoothFollow.h"
#include "game/minigames/tumbledown/Spawner.h"
#include "game/minigames/tumbledown/TumbleDownScene.h"

namespace {

/// Frames a key is held before the other one is.
constexpr std::uint64_t FALL_SWING = 50;

/// Left and right in turn, a swing at a time.
void Swing(bench::MiniGameRun& run, std::uint64_t frame) {
    if (frame % FALL_SWING != 0) return;
    const bool right = frame / FALL_SWING % 2 == 0;
    run.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = right ? engine::Key::Left : engine::Key::Right});
    run.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = right ? engine::Key::Right : engine::Key::Left});
}

void BM_SkyHighFrame(benchmark::State& state) {
    using namespace MiniGames::Games::SkyHigh;
    bench::MiniGameRun run(state.range(0) != 0, SkyHighScene::NAME);
    SkyHigh_Player* boy = SkyHigh_Player::Instance();
    Spawner* spawner = Spawner::Instance();
    if (!boy || !spawner) {
        state.SkipWithError("the sky was never set out");
        return;
    }
    boy->maxHits = std::numeric_limits<int>::max();
    spawner->InitiateTheSpawning(1.0f, true);
    // Fill the sky before measuring.
    for (int i = 0; i < 300; ++i) run.Step();
    std::uint64_t frame = 0;
    for (auto _ : state) {
        Swing(run, frame);
        run.Step();
        ++frame;
    }
    if (boy->IsOver()) state.SkipWithError("the game ended during the measure");
    run.Counters(state);
}
BENCHMARK(BM_SkyHighFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_TumbleDownFrame(benchmark::State& state) {
    using namespace MiniGames::Games::TumbleDown;
    bench::MiniGameRun run(state.range(0) != 0, TumbleDownScene::NAME);
    Player* ball = Player::Instance();
    Spawner* column = Spawner::Instance();
    SmoothFollow* view = SmoothFollow::Instance();
    if (!ball || !column || !view) {
        state.SkipWithError("the column was never set out");
        return;
    }
    // The thorns never come down on their own; the view moves only to catch the ball up.
    view->fallingSpeed = 0.0f;
    std::uint64_t frame = 0;
    for (auto _ : state) {
        for (const auto& block : column->objectPool)
            if (block) block->allowedMoving = true;
        Swing(run, frame);
        run.Step();
        ++frame;
    }
    if (ball->IsOver()) state.SkipWithError("the game ended during the measure");
    run.Counters(state);
}
BENCHMARK(BM_TumbleDownFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
