#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// White, anti-aliased rounded rectangles drawn by cairo, tinted when drawn. Used by plain
/// images: a texture has no seams where translucent triangles would overlap.
class ShapeRaster {
public:
    /// A filled rounded rectangle `size` pixels large; with `ringWidth` > 0 only its outline ring.
    static std::shared_ptr<Texture> RoundedRect(glm::ivec2 size, float radius, float ringWidth = 0.0f);
};

}  // namespace engine
