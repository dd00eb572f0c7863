#pragma once
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace MiniGames::Games::TumbleDown {

/// The view: it sinks on its own by a fixed step a frame; once allowed (the ball reached the
/// bottom of the view) it catches up with the ball by a critically damped follow, and sinks
/// again when it is within a unit of it.
class SmoothFollow : public Singleton<SmoothFollow> {
public:
    static constexpr float SMOOTH_TIME = 0.5f;
    /// Close enough to go back to sinking.
    static constexpr float CAUGHT_UP = 1.0f;
    /// How far under the ball the view aims when it does not smooth.
    static constexpr float DROP_WITHOUT_SMOOTHING = 3.0f;

    bool LockX = true;
    bool LockY = false;
    bool LockZ = true;
    bool useSmoothing = true;
    engine::Ref<engine::GameObject> target;
    bool allowed = false;
    /// World units a frame.
    float fallingSpeed = 0.012f;
    glm::vec3 velocity{0.5f};

    SmoothFollow() { Initialize(this); }

protected:
    void OnLateUpdate() override;
};

}  // namespace MiniGames::Games::TumbleDown
