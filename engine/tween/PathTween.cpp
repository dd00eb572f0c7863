/*
 * Moves a value along a path at even speed by measuring the path once and then looking positions
 * up by length. Startup builds the points and a table pairing curve parameters with lengths, and
 * Render turns the eased fraction into a point through PointAt. Curve reads type on each call, so
 * type must not change after Startup.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {
// Enough for an even speed on the gentle curves panels and pickups fly along.
constexpr int SAMPLES_PER_SEGMENT = 16;
}

void PathTween::Startup() {
    points_.clear();
    points_.push_back(getter ? getter() : glm::vec3(0.0f));
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    sampleU_.clear();
    sampleLength_.clear();
    const int segments = static_cast<int>(points_.size()) - 1;
    if (segments <= 0) return;
    // A straight leg needs no inner samples, as its end points already give its exact length.
    const int perSegment = type == PathType::Linear ? 1 : SAMPLES_PER_SEGMENT;
    float length = 0.0f;
    glm::vec3 previous = points_.front();
    sampleU_.push_back(0.0f);
    sampleLength_.push_back(0.0f);
    for (int s = 0; s < segments; ++s)
        for (int i = 1; i <= perSegment; ++i) {
            const float u = static_cast<float>(s) + static_cast<float>(i) / static_cast<float>(perSegment);
            const glm::vec3 p = Curve(u);
            length += glm::length(p - previous);
            previous = p;
            sampleU_.push_back(u);
            sampleLength_.push_back(length);
        }
}

glm::vec3 PathTween::Curve(float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // Keeps the end of the path in the last segment: with three points, u = 2 gives s = 1 and t =
    // 1. At least two points are needed.
    const int s = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
    const float t = u - static_cast<float>(s);
    const glm::vec3& p1 = points_[s];
    const glm::vec3& p2 = points_[s + 1];
    if (type == PathType::Linear) return p1 + (p2 - p1) * t;
    // The ends are mirrored so the curve starts and stops heading along its first and last legs.
    const glm::vec3 p0 = s > 0 ? points_[s - 1] : p1 - (p2 - p1);
    const glm::vec3 p3 = s + 2 <= last ? points_[s + 2] : p2 + (p2 - p1);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 PathTween::PointAt(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() == 1 || fraction <= 0.0f) return points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float target = fraction * sampleLength_.back();
    const auto it = std::lower_bound(sampleLength_.begin(), sampleLength_.end(), target);
    // At least 1, so that i - 1 is valid. With lengths 0, 1, 4 and fraction 0.5 the target is 2, i
    // is 2 and k is 1/3.
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - sampleLength_.begin()), 1, sampleLength_.size() - 1);
    const float l0 = sampleLength_[i - 1], l1 = sampleLength_[i];
    // Repeated points give samples of equal length; the test avoids dividing by zero.
    const float k = l1 > l0 ? (target - l0) / (l1 - l0) : 0.0f;
    return Curve(sampleU_[i - 1] + (sampleU_[i] - sampleU_[i - 1]) * k);
}

void PathTween::Render(double pos, int loop) {
    if (setter) setter(PointAt(EasedFraction(pos, loop)));
}

}  // namespace engine
