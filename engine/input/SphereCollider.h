#pragma once
#include "engine/input/Collider.h"

namespace engine {

/// A sphere around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
    Box WorldBounds() const override;
    float WorldRadius() const;
};

}  // namespace engine
