/*
 * Projects each collider's world box through the main camera and keeps the rectangles that overlap
 * the screen. They are not clipped, so a kept one may reach past the edges.
 */
#include "app/ColliderScreenRects.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"

namespace app {

std::vector<engine::Rect> ColliderScreenRects() {
    using engine::Rect;
    std::vector<Rect> rects;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return rects;
    const Rect screen{glm::vec2(0.0f), glm::vec2(camera->ScreenSize())};
    for (const engine::Collider* collider : engine::Collider::All()) {
        const engine::Box bounds = collider->WorldBounds();
        // The view is orthographic, so the box's two extreme corners bound its picture.
        const glm::vec2 a(camera->WorldToScreenPoint(bounds.Min()));
        const glm::vec2 b(camera->WorldToScreenPoint(bounds.Max()));
        // Projection may swap the corners, so they are sorted per axis: (300, 50) and (200, 90)
        // become (200, 50) to (300, 90). The overlap test below relies on min <= max, and touching
        // an edge counts as on screen.
        const Rect rect{glm::min(a, b), glm::max(a, b)};
        const bool onScreen = rect.max.x >= screen.min.x && rect.min.x <= screen.max.x && rect.max.y >= screen.min.y &&
                              rect.min.y <= screen.max.y;
        if (onScreen) rects.push_back(rect);
    }
    return rects;
}

}  // namespace app
