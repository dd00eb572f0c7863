#pragma once
#include "engine/core/Component.h"

/// Makes its element wobble (a gentle turn to and fro) while it is enabled, to say "press me".
class ButtonWobble : public engine::Component {
public:
    /// Largest turn either way, degrees.
    float angle = 6.0f;
    /// Wobbles per second.
    float frequency = 1.5f;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    double phase_ = 0.0;
};
