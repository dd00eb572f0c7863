/*
 * Eases his mouth toward the opening and sideways lean that the animator's parameters ask for,
 * then writes both to the mouth object in the late update.
 */
#include "game/scenes/brushing/BrushingFace.h"

#include <algorithm>

#include "engine/core/Runtime.h"

void BrushingFace::OnStart() {
    if (const engine::GameObject* m = mouth.Get()) rest_ = m->transform.LocalPosition();
}

float BrushingFace::WantedOpening() const {
    const engine::Animator* a = animator.Get();
    if (!a) return REST_OPENING;
    if (a->GetBool("Brushing")) return 1.0f;
    if (a->GetBool("Open")) return REST_OPENING + (1.0f - REST_OPENING) * std::clamp(a->GetFloat("Distance"), 0.0f, 1.0f);
    return REST_OPENING;
}

void BrushingFace::OnLateUpdate() {
    engine::GameObject* m = mouth.Get();
    const engine::Animator* a = animator.Get();
    if (!m || !a || !a->Enabled()) return;
    // Share of the remaining gap closed this frame: 0.2 at 1/60 s, capped at 1 so a long frame
    // lands on the target instead of overshooting.
    const float k = std::min(1.0f, static_cast<float>(GetRuntime().GetTime().DeltaTime()) * FOLLOW);
    opening_ += (WantedOpening() - opening_) * k;
    const float wantedLean = a->GetBool("Brushing") ? (std::clamp(a->GetFloat("PastePos"), 0.0f, 1.0f) - 0.5f) * 2.0f * LEAN : 0.0f;
    lean_ += (wantedLean - lean_) * k;
    m->transform.LocalScale({0.85f + 0.15f * opening_, 0.3f + 0.7f * opening_, 1.0f});
    // Set from the stored rest position, so leans never add up.
    m->transform.LocalPosition(rest_ + glm::vec3(lean_, 0.0f, 0.0f));
}
