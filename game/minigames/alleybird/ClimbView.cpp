/*
 * Works out a wanted camera height from the last floor reported through Rise and from the bird's
 * head, taking the higher of the two. The first frame jumps straight there; later frames glide,
 * after the bird has moved.
 */
#include "game/minigames/alleybird/ClimbView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/minigames/alleybird/Player.h"

namespace MiniGames::Games::AlleyBird {

namespace {
float HalfHeightOf(const engine::Camera* camera) { return camera ? camera->orthographicSize : 3.6f; }

/// The lowest view that keeps the bird's head HEAD_ROOM under the top edge.
float HeadView(const Player& bird, float half) {
    const float head = bird.Feet() + 2.0f * bird.halfHeight;
    // For a half height of 3.6 this is head - 3.024, which leaves 0.576 above the head: 8% of 7.2.
    return head - half * (1.0f - 2.0f * ClimbView::HEAD_ROOM);
}
}  // namespace

void ClimbView::Rise(float floorTop) { floorTop_ = floorTop; }

float ClimbView::Wanted() const {
    const float half = HalfHeightOf(camera.Get());
    const float onFloor = floorTop_ + half * (1.0f - 2.0f * FLOOR_AT);
    const Player* bird = target.Get();
    return bird ? std::max(onFloor, HeadView(*bird, half)) : onFloor;
}

void ClimbView::OnStart() {
    const glm::vec3 at = HostTransform().Position();
    HostTransform().Position({at.x, Wanted(), at.z});
}

void ClimbView::OnLateUpdate() {
    const Player* bird = target.Get();
    if (!bird || bird->IsDead()) return;
    const glm::vec3 at = HostTransform().Position();
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    // The exponential makes the glide cover the same distance in the same time at any frame rate.
    float y = at.y + (Wanted() - at.y) * (1.0f - std::exp(-dt / GLIDE_SECONDS));
    // The glide alone could lag behind a fast jump and let the head leave the view.
    y = std::max(y, HeadView(*bird, HalfHeightOf(camera.Get())));
    HostTransform().Position({at.x, y, at.z});
}

}  // namespace MiniGames::Games::AlleyBird
