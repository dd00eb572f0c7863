/*
 * Adds a fading sine offset to the value read at startup, and writes that value back unchanged at
 * both ends.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 PunchTween::Offset(float f) const {
    if (f <= 0.0f || f >= 1.0f) return glm::vec3(0.0f);
    const int swings = std::max(1, vibrato);
    // A vibrato of 10 makes ten half waves, alternately towards and against strength.
    float wave = std::sin(f * static_cast<float>(swings) * 3.14159265f);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return strength * ((1.0f - f) * wave);
}

void PunchTween::Startup() {
    if (getter) start_ = getter();
}

void PunchTween::Render(double pos, int loop) {
    if (!setter) return;
    const float f = EasedFraction(pos, loop);
    if (f <= 0.0f || f >= 1.0f) setter(start_);
    else setter(start_ + Offset(f));
}

}  // namespace engine
