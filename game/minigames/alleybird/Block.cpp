/*
 * Fills and empties a floor by switching its existing objects on and off, so the same floor can be
 * used again and again. Filling clears the old contents first, then shifts things along x and
 * keeps their local height and depth. The ledge is switched separately, and only on a change, so
 * it can be set on each physics step.
 */
#include "game/minigames/alleybird/Block.h"

#include "engine/core/Runtime.h"

namespace MiniGames::Games::AlleyBird {

void Block::Init() {
    for (const auto& enemy : enemies)
        if (engine::GameObject* e = enemy.Get()) e->SetActive(false);
    if (engine::GameObject* c = coin.Get()) c->SetActive(false);
}

void Block::Init(float xMin, float xMax) {
    engine::Random& random = GetRuntime().GetRandom();
    const int count = static_cast<int>(enemies.size());
    const int drawn = random.Range(0, 2 * count);
    Init();
    const auto moveTo = [](engine::GameObject& thing, float x) {
        const glm::vec3 at = thing.transform.LocalPosition();
        thing.transform.LocalPosition({x, at.y, at.z});
    };
    // With two enemies, a draw of 0 or 1 picks that enemy and a higher one leaves the floor
    // without.
    if (drawn < count)
        if (engine::GameObject* e = enemies[static_cast<std::size_t>(drawn)].Get()) {
            e->SetActive(true);
            moveTo(*e, random.Range(xMin, xMax));
        }
    if (engine::GameObject* c = coin.Get()) {
        c->SetActive(random.Value() > 0.5f);
        moveTo(*c, random.Range(xMin, xMax));
    }
}

void Block::Solid(bool solid) {
    if (engine::Collider2D* shape = ledge.Get(); shape && shape->Enabled() != solid) shape->Enabled(solid);
}

bool Block::IsSolid() const { return ledge && ledge->Enabled(); }

float Block::Top() const { return HostTransform().Position().y; }

}  // namespace MiniGames::Games::AlleyBird
