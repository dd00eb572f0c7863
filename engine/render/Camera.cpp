/*
 * Maps points between world, screen and viewport space for an orthographic camera, and keeps the
 * list from which the main camera is chosen. The enable and disable hooks maintain that list. The
 * conversions all derive from the host's position and PixelsPerUnit, so rotation has no effect on
 * them, and the viewport versions go through the screen ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// Erasing keeps the others in the order they were enabled, which decides the fallback in Main.
void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    for (Camera* c : cameras)
        if (c->Host().Tag() == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

glm::ivec2 Camera::ScreenSize() const { return GetRuntime().ScreenSize(); }

// The full visible height is twice orthographicSize: 720 pixels over 2 * 3.6 units gives 100.
float Camera::PixelsPerUnit() const { return static_cast<float>(ScreenSize().y) / (2.0f * orthographicSize); }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 eye = HostTransform().Position();
    const glm::vec2 half = glm::vec2(ScreenSize()) * 0.5f;
    const float ppu = PixelsPerUnit();
    return {half.x + (world.x - eye.x) * ppu, half.y + (world.y - eye.y) * ppu, world.z - eye.z};
}

// Exact inverse of WorldToScreenPoint, so the two must change together. It divides by the scale,
// so the screen height must not be zero.
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec3 eye = HostTransform().Position();
    const glm::vec2 half = glm::vec2(ScreenSize()) * 0.5f;
    const float ppu = PixelsPerUnit();
    return {eye.x + (screen.x - half.x) / ppu, eye.y + (screen.y - half.y) / ppu, eye.z + screen.z};
}

glm::vec2 Camera::ScreenToViewportPoint(glm::vec2 screen) const { return screen / glm::vec2(ScreenSize()); }
glm::vec2 Camera::ViewportToScreenPoint(glm::vec2 viewport) const { return viewport * glm::vec2(ScreenSize()); }

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 s = WorldToScreenPoint(world);
    return {ScreenToViewportPoint({s.x, s.y}), s.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    return ScreenToWorldPoint({ViewportToScreenPoint({viewport.x, viewport.y}), viewport.z});
}

// Depth 0 puts the origin on the camera's own plane.
Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return Ray{ScreenToWorldPoint({screen, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

glm::vec3 Camera::ScreenDeltaToWorld(glm::vec2 screenDelta, float /*depth*/) const {
    // Orthographic: the same at every depth.
    return {screenDelta / PixelsPerUnit(), 0.0f};
}

}  // namespace engine
