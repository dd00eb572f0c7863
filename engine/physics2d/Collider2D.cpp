#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

namespace {
// Box2D needs a shape with some area: a shape scaled to nothing (a bubble shrinking away)
// keeps this much, far below anything a finger can tell.
constexpr float SMALLEST_EXTENT = 0.001f;

float Extent(float value) { return std::max(std::fabs(value), SMALLEST_EXTENT); }
}  // namespace

bool Collider2D::Accepts(const Collider2D& other) const {
    return touchTags.empty() || std::ranges::find(touchTags, other.Host().Tag()) != touchTags.end();
}

void Collider2D::OnEnable() {
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>()) physics->Enable(*this);
}

void Collider2D::OnDisable() {
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>()) physics->Disable(*this);
}

void BoxCollider2D::MakeShape(glm::vec2 scale, const std::function<void(const b2Shape&)>& use) const {
    b2PolygonShape box;
    box.SetAsBox(Extent(size.x * scale.x) * 0.5f, Extent(size.y * scale.y) * 0.5f, {offset.x * scale.x, offset.y * scale.y}, 0.0f);
    use(box);
}

void CircleCollider2D::MakeShape(glm::vec2 scale, const std::function<void(const b2Shape&)>& use) const {
    b2CircleShape circle;
    circle.m_p = {offset.x * scale.x, offset.y * scale.y};
    circle.m_radius = Extent(radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    use(circle);
}

}  // namespace engine
