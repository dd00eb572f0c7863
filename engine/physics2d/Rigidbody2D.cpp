/*
 * Passes velocity and impulses straight to the Box2D body, which Physics2D creates and destroys as
 * this component is enabled and disabled.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

glm::vec2 Rigidbody2D::Velocity() const {
    if (!body_) return glm::vec2(0.0f);
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::Velocity(glm::vec2 value) {
    if (body_) body_->SetLinearVelocity({value.x, value.y});
}

void Rigidbody2D::AddImpulse(glm::vec2 impulse) {
    // The true wakes a sleeping body first; Box2D drops an impulse given to one left asleep.
    if (body_ && type == BodyType2D::Dynamic) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::OnEnable() {
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>()) physics->Enable(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>()) physics->Disable(*this);
}

}  // namespace engine
