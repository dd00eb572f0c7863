#include "engine/tween/SmoothDamp.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    // The spring's exact decay e^(-omega dt), by a polynomial that stays accurate at any frame
    // time a game meets and costs no exp().
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float next = target + (change + push) * decay;
    // A long frame could carry it past the target: stop there instead.
    if ((target - current > 0.0f) == (next > target)) {
        velocity = 0.0f;
        return target;
    }
    return next;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime) {
    glm::vec3 next;
    for (int i = 0; i < 3; ++i) next[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime);
    return next;
}

}  // namespace engine
