#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

/// How a body moves: static never moves by itself, kinematic moves by its velocity only,
/// dynamic by velocity, gravity, impulses and collisions.
enum class BodyType2D { Static, Kinematic, Dynamic };

/// A 2D body for the object's shapes (Collider2D on the same object). It exists while the
/// component is enabled on an active object. Before each fixed step it takes the object's
/// world position (x, y) and z rotation, so a body moved by code follows its object; after
/// the step a kinematic or dynamic body that moved writes its place back.
///
/// Two non-dynamic bodies never touch: an object moved by code that must raise triggers is
/// dynamic with gravityScale 0 (such a body never sleeps, so a shape brought to it is seen).
/// type, gravityScale and fixedRotation are read when the body is made, as it is enabled.
class Rigidbody2D : public Component {
public:
    static constexpr bool ONE_PER_OBJECT = true;

    BodyType2D type = BodyType2D::Dynamic;
    /// Times the world's gravity; 0 keeps a dynamic body where code puts it.
    float gravityScale = 1.0f;
    /// No turning from collisions.
    bool fixedRotation = false;

    /// World units per second; zero while the body does not exist.
    glm::vec2 Velocity() const;
    void Velocity(glm::vec2 value);
    /// A push in mass x world units per second, at the centre of mass; dynamic bodies only.
    void AddImpulse(glm::vec2 impulse);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    b2Body* body_ = nullptr;
    /// What the last sync put in the body or read from it, so only real moves are carried over.
    glm::vec2 syncedPosition_{0.0f};
    float syncedAngle_ = 0.0f;
};

}  // namespace engine
