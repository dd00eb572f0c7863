#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Orthographic view of the world, looking along +z from its object's position. Screen
/// coordinates are pixels with the origin at the bottom-left and y up; viewport coordinates
/// run from 0 to 1 over the screen.
class Camera : public Component {
public:
    /// Half the visible height in world units (3.6 shows 7.2 units: 100 pixels a unit at 720 p).
    float orthographicSize = 3.6f;
    glm::vec4 backgroundColor{0.53f, 0.78f, 0.93f, 1.0f};
    /// Cameras draw in increasing depth.
    int depth = 0;

    /// The camera tagged "MainCamera", else the first enabled one; nullptr when there is none.
    static Camera* Main();

    glm::ivec2 ScreenSize() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;

    /// x, y in pixels; z is the world distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// z of the screen point is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec2 ScreenToViewportPoint(glm::vec2 screen) const;
    glm::vec2 ViewportToScreenPoint(glm::vec2 viewport) const;
    /// A ray from the camera plane through the screen point, along the view direction.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    /// How far the world moves at `depth` in front of the camera when the finger moves this many pixels.
    glm::vec3 ScreenDeltaToWorld(glm::vec2 screenDelta, float depth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
