/*
 * Each frame it reads two opposite corners of the main camera's view and gives the picture that
 * size and centre.
 */
#include "game/minigames/common/ViewFill.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void ViewFill::OnLateUpdate() {
    engine::SpriteRenderer* sprite = picture.Get();
    const engine::Camera* view = engine::Camera::Main();
    if (!sprite || !view) return;
    const glm::vec3 low = view->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const glm::vec3 high = view->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    sprite->size = {high.x - low.x, high.y - low.y};
    sprite->pivot = {0.5f, 0.5f};
    // Keeps the host's own z, so its depth is unchanged.
    const glm::vec3 at = HostTransform().Position();
    HostTransform().Position({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, at.z});
}
