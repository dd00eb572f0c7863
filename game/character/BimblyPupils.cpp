/*
 * Reads both rest positions once at start, then places each pupil every late update at its rest
 * plus the clamped look vector times reach, so offsets never add up from frame to frame.
 */
#include "game/character/BimblyPupils.h"

#include <algorithm>

#include "engine/anim/Animator.h"

void BimblyPupils::OnStart() {
    if (engine::GameObject* l = left.Get()) restLeft_ = glm::vec2(l->transform.LocalPosition());
    if (engine::GameObject* r = right.Get()) restRight_ = glm::vec2(r->transform.LocalPosition());
}

void BimblyPupils::OnLateUpdate() {
    engine::Animator* a = animator.Get();
    if (!a || !a->Enabled()) return;
    const glm::vec2 look{std::clamp(a->GetFloat("MouseX"), -1.0f, 1.0f), std::clamp(a->GetFloat("MouseY"), -1.0f, 1.0f)};
    // With the default reach, a look of (1, -0.5) gives an offset of (0.09, -0.055).
    const glm::vec2 offset = look * reach;
    for (auto [part, rest] : {std::pair{left.Get(), restLeft_}, std::pair{right.Get(), restRight_}}) {
        if (!part) continue;
        // The pupil's current depth is read back so that only x and y change.
        const float z = part->transform.LocalPosition().z;
        part->transform.LocalPosition({rest + offset, z});
    }
}
