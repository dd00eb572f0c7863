/*
 * Places objects side by side across the camera's view, once, on creation.
 */
#include "game/minigames/common/EquidistantFromCameraEdges.h"

#include "engine/render/Camera.h"

void EquidistantFromCameraEdges::OnCreate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || childrens.empty()) return;
    const float n = static_cast<float>(childrens.size());
    // Left of the centre, so negative: a view 16 wide around x 0 gives -4 for four objects, which
    // then stand at 6, 2, -2 and -6.
    const float d = camera->ViewportToWorldPoint({1.0f / n, 0.0f, 0.0f}).x;
    // 1.5 centres exactly four columns.
    for (std::size_t i = 0; i < childrens.size(); ++i) {
        engine::GameObject* child = childrens[i].Get();
        if (!child) continue;
        glm::vec3 at = child->transform.Position();
        at.x = d * (static_cast<float>(i) - 1.5f);
        child->transform.Position(at);
    }
}
