/*
 * Scales all foam bubbles on the paste blob together, with the first bubble standing for the whole
 * group.
 */
#include "game/scenes/brushing/Glue.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"

void Glue::Reset() { SetFoamSize(0.0f); }

void Glue::SetFoamSize(float size) {
    for (const engine::Ref<engine::GameObject>& bubble : foam)
        if (engine::GameObject* b = bubble.Get()) b->transform.LocalScale(glm::vec3(size));
}

void Glue::Expand() {
    const engine::GameObject* first = foam.empty() ? nullptr : foam.front().Get();
    if (!first) return;
    const glm::vec3 s = first->transform.LocalScale();
    const glm::vec3 target(maxSize);
    const float step = static_cast<float>(GetRuntime().GetTime().DeltaTime()) * speed;
    const glm::vec3 towards = target - s;
    const float distance = glm::length(towards);
    // The step is a length in 3D, so each axis gains step / sqrt(3). Landing on the target when it
    // is within reach prevents overshooting and a division by zero.
    const glm::vec3 next = distance <= step || distance == 0.0f ? target : s + towards / distance * step;
    SetFoamSize(next.x);
}
