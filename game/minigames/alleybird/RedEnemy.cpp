/*
 * Moves the enemy by its own speed each frame, without a body's velocity, and turns it on the
 * frame after a trigger contact with a side wall.
 */
#include "game/minigames/alleybird/RedEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Collider2D.h"

namespace MiniGames::Games::AlleyBird {

void RedEnemy::OnUpdate() {
    if (collidedWithBlock_) {
        enemySpeed = -enemySpeed;
        if (engine::SpriteRenderer* r = renderer.Get()) r->flipX = enemySpeed < 0.0f;
    }
    // Cleared after use, so one contact gives one turn.
    collidedWithBlock_ = false;
    const glm::vec3 at = HostTransform().LocalPosition();
    HostTransform().LocalPosition({at.x + enemySpeed * static_cast<float>(GetRuntime().GetTime().DeltaTime()), at.y, at.z});
}

void RedEnemy::OnTriggerEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    if (other.Host().Tag() == "sideblock") collidedWithBlock_ = true;
}

}  // namespace MiniGames::Games::AlleyBird
