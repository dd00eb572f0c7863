#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

/// Moves the pupils inside the eyes after the animator's "MouseX"/"MouseY" (-1..1) every frame.
class BimblyPupils : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    /// Furthest a pupil moves from its rest place, world units.
    glm::vec2 reach{0.09f, 0.11f};

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    glm::vec2 restLeft_{0.0f}, restRight_{0.0f};
};
