/*
 * Swings its element about z along a sine of elapsed time and straightens it when disabled.
 */
#include "game/economy/showcase/ButtonWobble.h"

#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

void ButtonWobble::OnUpdate() {
    phase_ += GetRuntime().GetTime().DeltaTime() * frequency;
    // A phase of 0.25 gives a sine of 1, the full `angle`.
    const double turn = angle * std::sin(2.0 * std::numbers::pi * phase_);
    HostTransform().LocalEulerAngles({0.0f, 0.0f, static_cast<float>(turn)});
}

void ButtonWobble::OnDisable() {
    phase_ = 0.0;
    HostTransform().LocalEulerAngles({0.0f, 0.0f, 0.0f});
}
