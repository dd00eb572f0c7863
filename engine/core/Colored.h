#pragma once
#include <glm/vec4.hpp>

namespace engine {

/// Anything drawn with a colour multiplier (RGBA, alpha included): sprites, images, texts,
/// canvas groups. Fades and animation colour channels work through it.
class Colored {
public:
    virtual ~Colored() = default;
    virtual glm::vec4 Color() const = 0;
    virtual void Color(glm::vec4 rgba) = 0;
};

}  // namespace engine
