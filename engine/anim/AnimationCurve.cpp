/*
 * Samples a keyed channel by binary search over its ascending key times, holding the end values
 * outside them.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

std::size_t AnimationCurve::KeyAt(float t) const {
    if (times.empty() || t <= times.front()) return 0;
    // First key later than t, minus one: with times 0, 1, 2 and t = 1 that gives index 1.
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<std::size_t>(it - times.begin()) - 1;
}

float AnimationCurve::Evaluate(float t) const {
    if (values.empty()) return 0.0f;
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    const std::size_t i = KeyAt(t);
    if (step) return values[i];
    const float t0 = times[i], t1 = times[i + 1];
    const float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return values[i] + (values[i + 1] - values[i]) * k;
}

}  // namespace engine
