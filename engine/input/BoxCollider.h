#pragma once
#include "engine/input/Collider.h"

namespace engine {

/// A box in the object's local space (rotated and scaled with it).
class BoxCollider : public Collider {
public:
    /// Full edge lengths in local units.
    glm::vec3 size{1.0f};

    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
    Box WorldBounds() const override;
};

}  // namespace engine
