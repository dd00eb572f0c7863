#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class b2Fixture;
class b2Shape;

namespace engine {

/// A 2D shape of the body on the same object (Rigidbody2D; without one it takes no part, with
/// a log line). It joins the world at the next fixed step after both are enabled, and is rebuilt at a step that finds its object's scale
/// changed (shapes do not scale by themselves), keeping its touches.
class Collider2D : public Component {
public:
    /// Centre in the object's local units (scaled with the object).
    glm::vec2 offset{0.0f};
    /// A sensor: it reports touches and pushes nothing.
    bool isTrigger = false;
    /// When not empty, it touches only shapes whose object's tag is listed here.
    std::vector<std::string> touchTags;

    /// Both sides accept each other by their tag lists.
    bool Accepts(const Collider2D& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The shape in the body's frame at the given world scale of the object.
    virtual void MakeShape(glm::vec2 scale, const std::function<void(const b2Shape&)>& use) const = 0;

private:
    friend class Physics2D;
    b2Fixture* fixture_ = nullptr;
    glm::vec2 builtScale_{1.0f};
    bool toldNoBody_ = false;
};

/// A rectangle, `size` in the object's local units, turned with the object.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

protected:
    void MakeShape(glm::vec2 scale, const std::function<void(const b2Shape&)>& use) const override;
};

/// A circle, `radius` in local units; the larger of the object's x and y scale sizes it.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void MakeShape(glm::vec2 scale, const std::function<void(const b2Shape&)>& use) const override;
};

}  // namespace engine
