/*
 * Moves the eyes through animator parameters: Aim sets the target, and repeated Step calls go
 * there, return to zero and then clear "IsLooking".
 */
#include "game/scenes/common/LookAtFinger.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "game/foundation/InputHelper.h"

namespace LookAtFinger {

void Aim(engine::Animator& animator, glm::vec2& destination, glm::vec3 screenPosition) {
    animator.SetBool("IsLooking", true);
    destination = InputHelper::GetCoordinatesInThroughScreenPoint(screenPosition);
}

void Step(engine::Animator& animator, glm::vec2& look, glm::vec2& destination, float speed, float dt) {
    if (!animator.GetBool("IsLooking")) return;
    look = {animator.GetFloat("MouseX"), animator.GetFloat("MouseY")};
    const bool toFinger = destination != glm::vec2(0.0f);
    // With speed 3 and dt 0.02 the eyes move up to 0.12 toward a finger, but 0.06 on the way back.
    const float step = dt * speed * (toFinger ? 2.0f : 1.0f);
    const glm::vec2 towards = destination - look;
    const float distance = glm::length(towards);
    // Landing exactly on the target lets the equality test below succeed, and also avoids dividing
    // by a zero distance.
    look = distance <= step ? destination : look + towards / distance * step;
    animator.SetFloat("MouseX", look.x);
    animator.SetFloat("MouseY", look.y);
    if (look != destination) return;
    if (toFinger) destination = {0.0f, 0.0f};
    else animator.SetBool("IsLooking", false);
}

}  // namespace LookAtFinger
