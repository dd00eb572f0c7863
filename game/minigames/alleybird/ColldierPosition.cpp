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
    // The walls go with the view, but by whole rows of bricks: the bricks stay put in the alley.
    const float viewY = view->HostTransform().Position().y;
    const float y = viewY - std::fmod(viewY, brickRow);
    const auto put = [y](engine::GameObject* wall, float x) {
        if (!wall) return;
        wall->transform.Position({x, y, wall->transform.Position().z});
    };
    put(left.Get(), leftEdge.x + inset - half);
    put(right.Get(), rightEdge.x - inset + half);
}

}  // namespace MiniGames::Games::AlleyBird
