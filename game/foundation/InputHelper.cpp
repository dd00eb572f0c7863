/*
 * Converts between pixels, the centred -1..1 range and world boxes; without a current runtime the
 * screen counts as 1280 by 720.
 */
#include "game/foundation/InputHelper.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace {
glm::vec2 ScreenSize() {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? glm::vec2(runtime->ScreenSize()) : glm::vec2(1280.0f, 720.0f);
}
}  // namespace

glm::vec2 InputHelper::GetCoordinatesInThroughScreenPoint(glm::vec3 rawData) {
    const glm::vec2 s = ScreenSize();
    // On 1280 by 720, pixel (960, 180) gives (0.5, -0.5). Points outside the screen go beyond
    // -1..1, as nothing clamps them.
    return {(rawData.x - s.x / 2.0f) / s.x * 2.0f, (rawData.y - s.y / 2.0f) / s.y * 2.0f};
}

SelectionRect InputHelper::CalculateSelectionRect(const engine::Box& b) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const auto onScreen = [&](int i) {
        // The three low bits of i choose the sign per axis, so 0 to 7 visit the eight corners; 5
        // is +x, -y, +z.
        const glm::vec3 corner = b.center + glm::vec3((i & 1) ? b.extents.x : -b.extents.x,
                                                      (i & 2) ? b.extents.y : -b.extents.y,
                                                      (i & 4) ? b.extents.z : -b.extents.z);
        return glm::vec2(camera->WorldToScreenPoint(corner));
    };
    // Starts from a real corner, so the rectangle grows only around the box's own points.
    engine::Rect screen = engine::Rect::At(onScreen(0));
    for (int i = 1; i < 8; ++i) screen.Encapsulate(onScreen(i));
    return SelectionRect::From(screen);
}

bool InputHelper::BoundsContainPos(const engine::Box& b, glm::vec3 pos) {
    const glm::vec3 lo = b.Min(), hi = b.Max();
    return pos.x >= lo.x && pos.x <= hi.x && pos.y >= lo.y && pos.y <= hi.y;
}
