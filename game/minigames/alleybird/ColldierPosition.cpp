#include "game/minigames/alleybird/ColldierPosition.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace MiniGames::Games::AlleyBird {

void ColldierPosition::Place() {
    const engine::Camera* view = camera.Get();
    if (!view) return;
    const glm::vec3 leftEdge = view->ViewportToWorldPoint({0.0f, 0.5f, 0.0f});
    const glm::vec3 rightEdge = view->ViewportToWorldPoint({1.0f, 0.5f, 0.0f});
    const float half = width * 0.5f;
    const auto put = [](engine::GameObject* wall, float x) {
        if (!wall) return;
        const glm::vec3 at = wall->transform.Position();
        wall->transform.Position({x, at.y, at.z});
    };
    put(left.Get(), leftEdge.x + inset - half);
    put(right.Get(), rightEdge.x - inset + half);
    // The bricks move down the screen as the view climbs: one picture height a turn.
    const float slide = -std::fmod(view->HostTransform().Position().y / bricksHeight, 1.0f);
    for (engine::SpriteRenderer* bricks : {leftBricks.Get(), rightBricks.Get()})
        if (bricks) bricks->material.mainTextureOffset = {0.0f, slide};
}

}  // namespace MiniGames::Games::AlleyBird
