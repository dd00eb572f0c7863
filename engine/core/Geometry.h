#pragma once
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box in world units, kept as its centre and half-extents; Min() and Max()
/// give the same box by its corners (colliders, drag limits and picture bounds all use it).
struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Box FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    /// Edges included.
    bool Contains(glm::vec3 p) const {
        const glm::vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Grows the box so that it holds p.
    void Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
};

/// An axis-aligned rectangle by its corners; y up.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    /// The rectangle of a single point, to be grown with Encapsulate.
    static Rect At(glm::vec2 p) { return {p, p}; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// Edges included.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    /// Grows the rectangle so that it holds p.
    void Encapsulate(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

/// A half-line from `origin` along `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
