#pragma once
#include "engine/core/Component.h"

/// A display of a fill between 0 and 1 (a slider, a filling picture). Sits on the display
/// object of a progress value, which finds it there when it is created.
class FillType : public engine::Component {
public:
    /// `val` is 0 to 1.
    virtual void UpdateUI(float val) = 0;
};
