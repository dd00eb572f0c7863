/*
 * Tests a ray against a box that may be turned and scaled, and computes the upright world box
 * around it. The ray is brought into local space and clipped against the box's three pairs of
 * faces; the surviving entry point and normal are then taken back to world space.
 */
#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
    // Work in the object's local space, where the box is axis-aligned; distances are measured
    // back in world space because the local space may be scaled.
    const Transform& t = HostTransform();
    const glm::mat4 toLocal = t.WorldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // w = 0 keeps translation out of a direction. It is not normalized afterwards.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (!Usable({o, d})) return std::nullopt;
    const glm::vec3 lo = center - size * 0.5f;
    const glm::vec3 hi = center + size * 0.5f;

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        // Where the ray crosses the two faces: from -5 with direction 1, faces at -0.5 and 0.5
        // give 4.5 and 5.5. The latest entry and earliest exit over the axes bound the hit.
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    // The whole box lies behind the origin.
    if (tFar < 0.0f) return std::nullopt;
    float tHit = tNear;
    glm::vec3 localNormal{0.0f};
    if (tHit < 0.0f) {
        tHit = 0.0f;  // the ray starts inside: it hits at its origin
    } else if (nearAxis >= 0) {
        localNormal[nearAxis] = nearSign;
    }
    const glm::vec3 localPoint = o + d * tHit;
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = t.TransformPoint(localPoint);
    hit.distance = glm::length(hit.point - ray.origin);
    // Normals need the inverse transpose of local-to-world to stay perpendicular under uneven
    // scale; toLocal is already the inverse. A start inside leaves a zero normal, which must not
    // be normalized.
    const glm::vec3 n = glm::mat3(glm::transpose(toLocal)) * localNormal;
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
    return hit;
}

Box BoxCollider::WorldBounds() const {
    const Transform& t = HostTransform();
    const glm::vec3 half = size * 0.5f;
    // Starts as a point at the centre and grows over the eight corners; bits 0, 1 and 2 of i
    // choose the side on x, y and z.
    Box b{t.TransformPoint(center), glm::vec3(0.0f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner = center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                    (i & 4) ? half.z : -half.z);
        b.Encapsulate(t.TransformPoint(corner));
    }
    return b;
}

}  // namespace engine
