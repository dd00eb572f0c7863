#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>

namespace engine {

class Camera;
class Painter;

/// Something drawn in the world (sprites, particles). The render system finds these among
/// the components of active objects and draws them by sorting order, then hierarchy order.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    /// `ambient` multiplies every colour (the room's light).
    virtual void DrawWorld(Painter& painter, const Camera& camera, const glm::vec4& ambient) = 0;
    /// A key of everything the next DrawWorld depends on (the camera and the light aside):
    /// drawn with an equal key, it gives the same pixels as last time. Nothing for what may
    /// change on its own or is not settled yet (particles, a picture still in motion).
    virtual std::optional<std::uint64_t> StillKey() const { return std::nullopt; }
};

}  // namespace engine
