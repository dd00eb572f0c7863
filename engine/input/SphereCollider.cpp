/*
 * Solves the ray-sphere quadratic in world space, taking the centre and radius from the host's
 * transform on each call, so moves and scaling need no refresh.
 */
#include "engine/input/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(HostTransform().LossyScale());
    return radius * std::max(s.x, std::max(s.y, s.z));
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) const {
    if (!Usable(ray)) return std::nullopt;
    const glm::vec3 c = HostTransform().TransformPoint(center);
    const float r = WorldRadius();
    const float len = glm::length(ray.direction);
    if (len <= 0.0f) return std::nullopt;
    const glm::vec3 dir = ray.direction / len;
    const glm::vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, dir);
    const float cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    const float root = std::sqrt(disc);
    // The nearer crossing. With r = 1 and an origin 3 units before the centre, b = -3, cc = 8 and
    // disc = 1, so t = 2.
    float t = -b - root;
    if (t < 0.0f) t = -b + root < 0.0f ? -1.0f : 0.0f;  // inside: hit at the origin
    if (t < 0.0f) return std::nullopt;
    RaycastHit hit;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.point = ray.origin + dir * t;
    hit.distance = t;
    const glm::vec3 n = hit.point - c;
    // An origin exactly at the centre leaves no direction to normalise, so the normal faces back
    // along the ray.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : -dir;
    return hit;
}

Box SphereCollider::WorldBounds() const {
    return {HostTransform().TransformPoint(center), glm::vec3(WorldRadius())};
}

}  // namespace engine
