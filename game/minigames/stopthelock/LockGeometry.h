#pragma once
#include <cmath>
#include <glm/vec2.hpp>

namespace MiniGames::Games::StopTheLock {

/// A point on the lock's circle: `angle` in degrees counter-clockwise from straight up, at
/// `radius` from the centre, in the lock face's canvas units.
inline glm::vec2 OnCircle(float angle, float radius) {
    const float a = angle * 3.14159265f / 180.0f;
    return {-std::sin(a) * radius, std::cos(a) * radius};
}

}  // namespace MiniGames::Games::StopTheLock
