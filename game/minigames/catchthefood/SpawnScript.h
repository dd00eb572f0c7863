#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace MiniGames::Games::CatchTheFood {

class FoodScript;

/// Catch the Food: pieces of food drop from points across the top, one at a time at first;
/// every catch adds one. The more pieces have dropped, the more may fall at once (up to
/// four), the faster they fall and the closer they come. Several drop routines may run at
/// once; a piece already falling is never taken again. The game ends once, when the misses
/// reach their maximum: then nothing more is caught, missed or dropped.
class SpawnScript : public Singleton<SpawnScript> {
public:
    static constexpr int maxAllowedFoods = 4;
    static constexpr int SCOREINCREMENTALVAL = 1;

    int allowedFoods = 1;
    /// The pool of food objects, in order.
    std::vector<engine::Ref<FoodScript>> foods;
    /// The points across the top the pieces drop from (at least two).
    std::vector<glm::vec3> foodSpawnPos;
    /// The food pictures.
    std::vector<std::string> sprites;
    int spawnedFoodCount = 0;
    /// World units a second given to new pieces.
    float foodSpeed = 4.0f;
    /// Upper bound of the random spacing between drops, seconds.
    float delayInSeconds = 0.8f;
    float delay = 0.0f;
    /// The spawn point used last.
    int lastFoodPosX = 0;
    /// A difficulty step comes when this many pieces (then three times as many...) have dropped.
    int foodClamper = 6;
    bool firstRun = false;
    engine::Ref<engine::Text> _scoreText;

    SpawnScript() { Initialize(this); }

    int Score() const { return _score; }
    /// Shows it and leaves it in the mini games' collector.
    void Score(int value);
    void GameStart();
    /// Runs once.
    void GameOver();
    bool IsGameOver() const { return gameOver_; }
    /// Starts a drop routine after a random spacing.
    void SpawnFood();
    /// A piece was caught.
    void OnEatingFood();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine DropRoutine(float spacing);
    void Drop(FoodScript& food);

    int _score = 0;
    bool gameOver_ = false;
};

}  // namespace MiniGames::Games::CatchTheFood
