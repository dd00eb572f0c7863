#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

/// A scene's own gravity: while one is enabled, the 2D world pulls with it; a scene without
/// one has Physics2D::DEFAULT_GRAVITY.
class SceneGravity2D : public Component {
public:
    static constexpr bool ONE_PER_OBJECT = true;
    /// World units per second squared.
    glm::vec2 gravity{0.0f, -9.81f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
