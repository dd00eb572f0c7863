/*
 * Runs an endless routine that creates a cloud and a coin at the same height in two different
 * lanes, then waits. OnStart begins it, and InitiateTheSpawning can later replace it with another
 * interval. The templates and lanes are needed by the first pair; until they are set, each turn
 * only logs a warning.
 */
#include "game/minigames/skyhigh/Spawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace MiniGames::Games::SkyHigh {

namespace {
constexpr float BELOW_THE_VIEW = 1.2f;
constexpr float LOWEST_SPAWN = -4.8f;
}  // namespace

void Spawner::OnStart() { InitiateTheSpawning(enemyRespawnTime, false); }

void Spawner::InitiateTheSpawning(float seconds, bool isAllowed) {
    if (isAllowed) {
        if (repeating_) StopRoutine(repeating_);
        // The floor holds for a replacement only: 0.1 becomes 0.2 here.
        seconds = std::max(seconds, SHORTEST_TIME);
    }
    repeating_ = StartRoutine(Repeat(seconds));
}

engine::Routine Spawner::Repeat(float seconds) {
    while (true) {
        SpawnPair();
        co_await engine::Seconds(seconds);
    }
}

float Spawner::SpawnHeight() const {
    const engine::Camera* view = engine::Camera::Main();
    if (!view) return LOWEST_SPAWN;
    // The lower of the two wins: a view ending at -5 gives -6.2, one ending at -3 gives -4.8.
    return std::min(LOWEST_SPAWN, view->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).y - BELOW_THE_VIEW);
}

void Spawner::SpawnPair() {
    const int lanes = static_cast<int>(spawnPoints.size());
    if (lanes < 2 || !cloud || !coin) {
        engine::Log::Warning("skyhigh", "a cloud and a coin need two lanes and their pictures; nothing rises");
        return;
    }
    engine::Random& random = GetRuntime().GetRandom();
    const float y = SpawnHeight();
    randomSky = random.Range(0, lanes);
    cloud(Host().OwnerScene(), {spawnPoints[randomSky], y, 0.0f});
    // Drawn again until the lanes differ, which could never finish with a single lane.
    do randomCoin = random.Range(0, lanes);
    while (randomCoin == randomSky);
    coin(Host().OwnerScene(), {spawnPoints[randomCoin], y, 0.0f});
}

}  // namespace MiniGames::Games::SkyHigh
