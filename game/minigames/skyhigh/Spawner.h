#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "game/foundation/Singleton.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace MiniGames::Games::SkyHigh {

/// Sends a cloud and a coin up from below the view every few seconds, never from the same lane.
class Spawner : public Singleton<Spawner> {
public:
    using Template = std::function<engine::GameObject&(engine::Scene& scene, glm::vec3 at)>;
    static constexpr float SHORTEST_TIME = 0.2f;

    Template cloud;
    Template coin;
    /// The lanes (world x) things rise in; at least two.
    std::vector<float> spawnPoints;
    float enemyRespawnTime = 3.0f;
    /// The lanes drawn last.
    int randomSky = 0;
    int randomCoin = 0;

    Spawner() { Initialize(this); }

    /// Spawns at once and then every `seconds`; `isAllowed` replaces a repetition already running.
    void InitiateTheSpawning(float seconds, bool isAllowed);
    /// One cloud and one coin.
    void SpawnPair();

protected:
    void OnStart() override;

private:
    engine::Routine Repeat(float seconds);
    /// Below the bottom of the view, so things come into sight rising.
    float SpawnHeight() const;

    engine::RoutineHandle repeating_;
};

}  // namespace MiniGames::Games::SkyHigh
