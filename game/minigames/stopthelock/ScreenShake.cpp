/*
 * Jolts and tilts its own object around the pose it had when Shake began, with a new random offset
 * each frame, while shakeIntensity, which scales both, runs down to zero.
 */
#include "game/minigames/stopthelock/ScreenShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Games::StopTheLock {

engine::Routine ScreenShake::Shake(float intensity) {
    isShaking = true;
    shakeIntensity = intensity;
    engine::RectTransform* rect = Host().GetComponent<engine::RectTransform>();
    const glm::vec2 origin = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    const float originAngle = HostTransform().LocalEulerAngles().z;
    engine::Random& random = GetRuntime().GetRandom();
    while (shakeIntensity > 0.0f) {
        // A point inside the unit circle.
        glm::vec2 jolt;
        // Points outside the circle are drawn again, so no jolt is longer than shakeIntensity *
        // JOLT: at intensity 0.3 that is 90 units, and the tilt is at most 6.9 degrees.
        do jolt = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        while (jolt.x * jolt.x + jolt.y * jolt.y > 1.0f);
        if (rect) rect->anchoredPosition = origin + jolt * shakeIntensity * JOLT;
        HostTransform().LocalEulerAngles({0.0f, 0.0f, originAngle + random.Range(-1.0f, 1.0f) * shakeIntensity * TILT});
        shakeIntensity -= shakeDecay;
        co_await engine::NextFrame();
    }
    isShaking = false;
}

}  // namespace MiniGames::Games::StopTheLock
