#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

namespace engine {

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;  // valid for the frame it was cast in
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    /// World units from the ray's origin.
    float distance = 0.0f;
    GameObject& Object() const;
};

/// A 3D shape on an object that rays can hit; it follows the object's world transform.
/// Only enabled colliders on active objects take part.
class Collider : public Component {
public:
    /// Centre in the object's local space.
    glm::vec3 center{0.0f};
    /// Triggers are hit by rays too unless the cast leaves them out.
    bool isTrigger = false;
    /// 0..31; ray casts filter by (1 << layer).
    int layer = 0;

    /// Distance along the ray to the first surface in front of its origin, with point and normal.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;
    /// World-space box around the shape.
    virtual Box WorldBounds() const = 0;

    /// Every collider enabled on an active object, in the order they were enabled.
    static const std::vector<Collider*>& All();

protected:
    /// False for a ray with a NaN or infinite part: it hits nothing, though NaN passes every "not outside" test.
    static bool Usable(const Ray& ray);
    void OnEnable() override;
    void OnDisable() override;
};

constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

/// Nearest hit over the enabled colliders of the given layers; no limit by default.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = -1.0f, std::uint32_t layerMask = ALL_LAYERS,
                                  bool hitTriggers = true);
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = -1.0f, std::uint32_t layerMask = ALL_LAYERS,
                                   bool hitTriggers = true);

}  // namespace engine
