#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace MiniGames::Games::StopTheLock {

/// Shakes the game area, hard at first and less every frame, when the child misses.
class ScreenShake : public engine::Component {
public:
    /// Intensity lost per frame.
    static constexpr float shakeDecay = 0.002f;
    /// Canvas units of sideways jolt per unit of intensity.
    static constexpr float JOLT = 300.0f;
    /// Degrees of tilt per unit of intensity.
    static constexpr float TILT = 23.0f;

    bool isShaking = false;
    float shakeIntensity = 0.0f;

    /// About intensity / 0.002 frames long.
    engine::Routine Shake(float intensity = 0.3f);
};

}  // namespace MiniGames::Games::StopTheLock
