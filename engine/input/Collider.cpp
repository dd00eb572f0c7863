/*
 * Keeps one process-wide list of enabled colliders and casts rays against it. Both casts walk that
 * list, filter by trigger flag and layer, then ask each collider's own Intersect for a hit. List
 * order is the order of enabling, which settles equal distances.
 */
#include "engine/input/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::vector<Collider*>& EnabledColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}
}  // namespace

GameObject& RaycastHit::Object() const { return collider->Host(); }

const std::vector<Collider*>& Collider::All() { return EnabledColliders(); }

// A NaN distance would slip past the limit test in Raycast and break the ordering that the sort in
// RaycastAll relies on.
bool Collider::Usable(const Ray& ray) {
    const auto finite = [](const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    return finite(ray.origin) && finite(ray.direction);
}

void Collider::OnEnable() { EnabledColliders().push_back(this); }

void Collider::OnDisable() {
    auto& all = EnabledColliders();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

namespace {
bool Passes(const Collider& c, std::uint32_t layerMask, bool hitTriggers) {
    if (c.isTrigger && !hitTriggers) return false;
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined; clamped, layer
    // 40 tests bit 31 and -1 tests bit 0.
    const int layer = std::clamp(c.layer, 0, 31);
    return (layerMask & (1u << layer)) != 0;
}
}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    std::optional<RaycastHit> best;
    for (const Collider* c : EnabledColliders()) {
        if (!Passes(*c, layerMask, hitTriggers)) continue;
        std::optional<RaycastHit> hit = c->Intersect(ray);
        // A negative maxDistance means no limit; a hit exactly at the limit counts.
        if (!hit || (maxDistance >= 0.0f && hit->distance > maxDistance)) continue;
        // Ties go to the collider enabled first, so equal depths resolve the same way every frame.
        if (!best || hit->distance < best->distance) best = hit;
    }
    return best;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    for (const Collider* c : EnabledColliders()) {
        if (!Passes(*c, layerMask, hitTriggers)) continue;
        std::optional<RaycastHit> hit = c->Intersect(ray);
        if (hit && (maxDistance < 0.0f || hit->distance <= maxDistance)) hits.push_back(*hit);
    }
    // Stability keeps enabling order among equal distances, so the first entry matches what
    // Raycast returns.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
