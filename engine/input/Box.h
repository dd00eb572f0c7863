#pragma once
#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box given by its centre and half-extents (world units), as colliders and
/// drag limits use it. (SpriteRenderer::Bounds() gives min/max boxes of pictures.)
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

}  // namespace engine
