// Frame cost of each mini game at its busiest: the update alone, and the update with the
// software render at 1280x720. Stop the Lock: the needle turning, a dot growing in every
// half second, the background fading to a new colour every second. Color Change: the largest
// board (16 tiles), a tile turned every frame (its bounce, the pop) and a new board laid out
// every half second (the sample's grow, the question chime); the clock kept full. Alley Bird:
// a crab walking on every floor, the bird jumping every 0.6 s and climbing (floors recycled,
// the view gliding), the crabs' touches with the bird filtered out so that it lives on.
// Catch the Food: four pieces falling at once, fast, the basket sweeping under them and
// catching, the misses never ending the game.
#include <benchmark/benchmark.h>

#include "bench/MiniGameRun.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "game/minigames/alleybird/AlleyBirdScene.h"
#include "game/minigames/alleybird/BaseObjectPoolScript.h"
#include "game/minigames/alleybird/Block.h"
#include "game/minigames/alleybird/Player.h"
#include "game/minigames/catchthefood/CatchTheFoodScene.h"
#include "game/minigames/catchthefood/FoodScript.h"
#include "game/minigames/catchthefood/MissesScript.h"
#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/catchthefood/SpawnScript.h"
#include "game/minigames/colorchange/ColorChangeScene.h"
#include "game/minigames/colorchange/ColorChange_Buttons.h"
#include "game/minigames/colorchange/ColorChange_Timer.h"
#include "game/minigames/colorchange/SpawnColorObject.h"
#include "game/minigames/stopthelock/ColorManager.h"
#include "game/minigames/stopthelock/DotPosition.h"
#include "game/minigames/stopthelock/GameManager.h"
#include "game/minigames/stopthelock/Player.h"
#include "game/minigames/stopthelock/StopTheLockScene.h"

namespace {

using GameRun = bench::MiniGameRun;

void BM_StopTheLockFrame(benchmark::State& state) {
    using namespace MiniGames::Games::StopTheLock;
    GameRun run(state.range(0) != 0, StopTheLockScene::NAME);
    GameManager* game = GameManager::Instance();
    if (!game || !game->player || !game->dot || !game->colorManager) {
        state.SkipWithError("the lock was never set out");
        return;
    }
    game->player->OnTap();
    std::uint64_t frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) game->dot->DoPosition();
        if (frame % 60 == 0) game->colorManager->ChangeColor();
        // The dot rides on the needle: it never passes it, so the game never ends.
        game->dot->SetRotation(game->player->GetRotation());
        run.Step();
        ++frame;
    }
    if (game->isGameOver) state.SkipWithError("the game ended during the measure");
    run.Counters(state);
}
BENCHMARK(BM_StopTheLockFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_ColorChangeFrame(benchmark::State& state) {
    using namespace MiniGames::Games::ColorChange;
    GameRun run(state.range(0) != 0, ColorChangeScene::NAME);
    engine::GameObject* board = run.runtime.GetScenes().ActiveScene().Find("Board");
    SpawnColorObject* game = board ? board->GetComponent<SpawnColorObject>() : nullptr;
    if (!game || !game->timer) {
        state.SkipWithError("the board was never set out");
        return;
    }
    game->Spawn(static_cast<int>(game->allBlocks.size()), 4, false);
    std::uint64_t frame = 0;
    for (auto _ : state) {
        game->timer->Timer(ColorChange_Timer::MaxTimer);
        const auto tiles = game->ActiveTiles();
        if (frame % 30 == 29) {
            game->Spawn(static_cast<int>(game->allBlocks.size()), 2 + static_cast<int>(frame / 30 % 3), false);
        } else if (!tiles.empty()) {
            ColorChange_Buttons* tile = tiles[frame % tiles.size()];
            // Turned twice in a row it comes back, so the board is never solved by the measure.
            tile->OnClick();
            if (game->CheckIfAllTilesOfSelectedColor()) tile->OnClick();
        }
        run.Step();
        ++frame;
    }
    if (game->IsGameOver()) state.SkipWithError("the clock ran out during the measure");
    run.Counters(state);
}
BENCHMARK(BM_ColorChangeFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_AlleyBirdFrame(benchmark::State& state) {
    using namespace MiniGames::Games::AlleyBird;
    GameRun run(state.range(0) != 0, AlleyBirdScene::NAME);
    Player* bird = Player::Instance();
    engine::GameObject* floors = run.runtime.GetScenes().ActiveScene().Find("Floors");
    BaseObjectPoolScript* pool = floors ? floors->GetComponent<BaseObjectPoolScript>() : nullptr;
    if (!bird || !pool) {
        state.SkipWithError("the alley was never set out");
        return;
    }
    std::uint64_t frame = 0;
    for (auto _ : state) {
        for (const auto& floor : pool->Platforms()) {
            engine::GameObject* crab = floor->Host().FindChild("RedEnemy");
            if (!crab || crab->ActiveSelf()) continue;
            crab->SetActive(true);
            if (auto* sensor = crab->GetComponent<engine::Collider2D>()) sensor->touchTags = {"sideblock"};
            if (engine::GameObject* hedgehog = floor->Host().FindChild("BlueEnemy")) hedgehog->SetActive(false);
        }
        if (frame % 36 == 0) bird->Jump();
        run.Step();
        ++frame;
    }
    if (bird->IsDead()) state.SkipWithError("the bird died during the measure");
    run.Counters(state);
}
BENCHMARK(BM_AlleyBirdFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

void BM_CatchTheFoodFrame(benchmark::State& state) {
    using namespace MiniGames::Games::CatchTheFood;
    GameRun run(state.range(0) != 0, CatchTheFoodScene::NAME);
    SpawnScript* spawner = SpawnScript::Instance();
    PlayerScript* basket = PlayerScript::Instance();
    MissesScript* misses = MissesScript::Instance();
    if (!spawner || !basket || !misses) {
        state.SkipWithError("the picnic was never set out");
        return;
    }
    misses->maxMissesAllowed = 1 << 30;
    spawner->allowedFoods = SpawnScript::maxAllowedFoods;
    spawner->foodSpeed = 9.0f;
    spawner->SpawnFood();
    std::uint64_t frame = 0;
    for (auto _ : state) {
        const float sweep = static_cast<float>(frame % 240) / 240.0f;
        basket->HostTransform().Position({basket->Clamped(-6.0f + 12.0f * sweep), basket->playerPosY, 0.0f});
        run.Step();
        ++frame;
    }
    if (spawner->IsGameOver()) state.SkipWithError("the game ended during the measure");
    run.Counters(state);
}
BENCHMARK(BM_CatchTheFoodFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
