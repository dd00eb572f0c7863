#pragma once
#include <glm/vec3.hpp>

namespace engine {

/// Moves `current` towards `target` like a critically damped spring: as fast as it can
/// without ever passing the target, so a view that catches up with a moving thing neither
/// jerks nor wobbles. `velocity` is the spring's state, kept by the caller between calls
/// (start it at 0). `smoothTime` is seconds: about how long it takes to get most of the way
/// (after one smoothTime some 40 % of the distance is left, after four under 1 %).
/// `deltaTime` is the seconds since the last call; 0 leaves everything as it is.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The same on each coordinate on its own.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
