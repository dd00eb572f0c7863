#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The helper hand's tapping animation: while enabled the hand presses down toward its
/// fingertip (its pivot) and back, over and over.
class HelperHandTap : public engine::Component {
public:
    /// Scale at the bottom of a tap.
    float pressedScale = 0.82f;
    /// Seconds for one press (the same again to come back up).
    float pressSeconds = 0.35f;

    bool IsTapping() const { return tap_.IsActive(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween tap_;
};
