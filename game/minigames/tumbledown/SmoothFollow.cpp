/*
 * Moves the view once a frame, either sinking or following the ball, with allowed as the switch
 * that Player sets and this code clears.
 */
#include "game/minigames/tumbledown/SmoothFollow.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/tween/SmoothDamp.h"

namespace MiniGames::Games::TumbleDown {

void SmoothFollow::OnLateUpdate() {
    glm::vec3 view = HostTransform().Position();
    const engine::GameObject* ball = target.Get();
    // With no ball to follow, the view sinks as well.
    if (!allowed || !ball) {
        view.y -= fallingSpeed;
        HostTransform().Position(view);
        return;
    }
    const glm::vec3 at = ball->transform.Position();
    glm::vec3 wanted = at;
    if (useSmoothing) {
        wanted = engine::SmoothDamp(view, at, velocity, SMOOTH_TIME, static_cast<float>(GetRuntime().GetTime().DeltaTime()));
    } else {
        wanted.y -= DROP_WITHOUT_SMOOTHING;
    }
    // A locked axis takes back the view's own value, so by default only y follows.
    if (LockX) wanted.x = view.x;
    if (LockY) wanted.y = view.y;
    if (LockZ) wanted.z = view.z;
    HostTransform().Position(wanted);
    if (std::fabs(wanted.y - at.y) < CAUGHT_UP) allowed = false;
}

}  // namespace MiniGames::Games::TumbleDown
