#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
}

/// The boy's eyes following the child's finger, the same in every scene: a touch aims them
/// ("IsLooking" and a target in -1..1), and each frame they ease toward the target through
/// "MouseX"/"MouseY"; once there, they drift back to the front at half the speed.
namespace LookAtFinger {

/// Sets "IsLooking" and makes the touch point (pixels) the target.
void Aim(engine::Animator& animator, glm::vec2& destination, glm::vec3 screenPosition);

/// One frame of `dt` seconds while "IsLooking": moves `look` toward `destination` by at most
/// dt x speed (twice that toward a finger), writes it to "MouseX"/"MouseY"; a reached finger
/// sends the eyes back to the front, the reached front ends the look.
void Step(engine::Animator& animator, glm::vec2& look, glm::vec2& destination, float speed, float dt);

}  // namespace LookAtFinger
