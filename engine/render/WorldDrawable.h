#pragma once
#include <glm/vec4.hpp>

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
};

}  // namespace engine
