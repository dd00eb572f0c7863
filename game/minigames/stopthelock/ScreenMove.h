#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace MiniGames::Games::StopTheLock {

/// Slides the game area a screen's width: out to the left, or in from the right.
class ScreenMove : public engine::Component {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    /// The pause after a slide before it counts as done.
    static constexpr float SETTLE_SECONDS = 0.1f;

    /// True while a slide runs.
    bool isMoving = false;

    /// `startAnim`: slides in; otherwise out.
    engine::Routine Move(bool startAnim);
};

}  // namespace MiniGames::Games::StopTheLock
