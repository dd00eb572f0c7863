#include "game/scenes/eating/EatingFace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

float EatingFace::WantedOpening() const {
    if (chewLeft_ > 0.0f) return 0.25f + 0.25f * std::sin(chewLeft_ * MUNCHES_PER_SECOND * 6.2831853f);
    const engine::Animator* a = animator.Get();
    if (!a || !a->GetBool("Open")) return 0.0f;
    return 0.3f + 0.7f * std::clamp(a->GetFloat("FoodDistance"), 0.0f, 1.0f);
}

void EatingFace::OnLateUpdate() {
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    chewLeft_ = std::max(0.0f, chewLeft_ - dt);
    opening_ += (WantedOpening() - opening_) * std::min(1.0f, dt * FOLLOW);
    // In a few steps: each new size of the mouth under his turning head is a new picture to draw.
    const float step = std::round(opening_ * OPENING_STEPS) / OPENING_STEPS;
    const bool shown = step > 0.0f;
    if (engine::GameObject* o = open.Get()) {
        o->SetActive(shown);
        o->transform.LocalScale({0.7f + 0.5f * step, 0.25f + 1.1f * step, 1.0f});
    }
    if (engine::GameObject* c = closed.Get()) c->SetActive(!shown);
}
