#pragma once

namespace engine {

/// Steps of one frame at which engine systems run, in this order.
enum class FramePhase {
    Input,       // after platform events were read
    FixedStep,   // once per 50 Hz physics step
    Routines,    // after OnUpdate, with the routines
    Tweens,
    Animation,
    LateUpdate,  // after OnLateUpdate
    Render,
    EndOfFrame,
    Cleanup,     // after deferred destroys and scene activation
    Audio,
};

/// A frame-driven facility of the engine (input, tweens, animation, rendering, audio...).
class System {
public:
    virtual ~System() = default;
    virtual void Step(FramePhase phase) = 0;
};

}  // namespace engine
