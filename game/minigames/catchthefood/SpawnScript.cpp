/*
 * Runs the round: starts the other parts, drops food, keeps the score and closes the game.
 * FoodScript asks for food half way down, on a catch and on a miss, and SpawnFood answers with a
 * further DropRoutine; these routines share the drop count, speed and limit. Once gameOver_ is
 * set, requests and scoring are refused.
 */
#include "game/minigames/catchthefood/SpawnScript.h"

#include "engine/core/Runtime.h"
#include "game/minigames/catchthefood/FoodScript.h"
#include "game/minigames/catchthefood/MissesScript.h"
#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"

namespace MiniGames::Games::CatchTheFood {

void SpawnScript::OnStart() {
    // The pool is reset before the first drop is requested, since parking it later would take back
    // a piece already falling.
    for (const auto& food : foods)
        if (FoodScript* f = food.Get()) f->GameStart();
    if (MissesScript* misses = MissesScript::Instance()) misses->GameStart();
    if (PlayerScript* basket = PlayerScript::Instance()) basket->GameStart();
    GameStart();
}

void SpawnScript::OnDestroy() { MiniGameScore::Report(_score); }

void SpawnScript::GameStart() {
    Enabled(true);
    allowedFoods = 1;
    spawnedFoodCount = 0;
    foodSpeed = 4.0f;
    Score(MiniGameScore::Collected());
    SpawnFood();
}

void SpawnScript::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

void SpawnScript::OnEatingFood() {
    if (!gameOver_) Score(_score + SCOREINCREMENTALVAL);
}

void SpawnScript::SpawnFood() {
    if (gameOver_ || foods.empty() || sprites.empty() || foodSpawnPos.size() < 2) return;
    // This random time is the pause after a drop inside the routine, not a wait before the routine
    // starts.
    delay = GetRuntime().GetRandom().Range(0.0f, delayInSeconds);
    StartRoutine(DropRoutine(delay));
}

engine::Routine SpawnScript::DropRoutine(float spacing) {
    // firstRun keeps the opening count of 0 from passing as a step. At 6 drops the limit goes from
    // 1 to 2, the speed from 4 to 5, and the next divisor is 18.
    if (spawnedFoodCount % foodClamper == 0 && firstRun) {
        if (allowedFoods < maxAllowedFoods) ++allowedFoods;
        foodClamper *= 3;
        foodSpeed += 1.0f;
        delayInSeconds -= 0.01f;
    }
    for (std::size_t i = 0; i < foods.size(); ++i) {
        FoodScript* food = foods[i].Get();
        // Limit and flag are read again after a pause, because another routine may have changed
        // them meanwhile.
        if (static_cast<int>(i) < allowedFoods && food && !food->spawned) {
            Drop(*food);
            co_await engine::Seconds(spacing);
        }
        firstRun = true;
    }
}

void SpawnScript::Drop(FoodScript& food) {
    engine::Random& random = GetRuntime().GetRandom();
    const int points = static_cast<int>(foodSpawnPos.size());
    int at = random.Range(0, points);
    // Steps to a neighbour so no point is used twice running: 3 drawn after 3 gives 2, and 0 after
    // 0 gives 1. This needs two points, which SpawnFood checks.
    if (at == lastFoodPosX) at = at == 0 ? 1 : at - 1;
    food.Activate(foodSpeed, foodSpawnPos[static_cast<std::size_t>(at)], sprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites.size())))]);
    lastFoodPosX = at;
    ++spawnedFoodCount;
}

void SpawnScript::GameOver() {
    if (gameOver_) return;
    // Set first, so the piece whose miss ended the game gets no new drop from its own Deactivate.
    gameOver_ = true;
    Enabled(false);
    StopAllRoutines();
    for (const auto& food : foods)
        if (FoodScript* f = food.Get()) f->GameOver();
    MiniGameScore::Report(_score);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
}

}  // namespace MiniGames::Games::CatchTheFood
