#pragma once

namespace engine {
class RectTransform;
}

/// The shared coin counter as the panel stack drives it. Registered with
/// LinkSlot<ICoinCounterControl>::Set(this) by the coin counter.
class ICoinCounterControl {
public:
    virtual ~ICoinCounterControl() = default;
    /// Shows the counter at `rect`, or at its home place when `rect` is nullptr.
    virtual void Show(engine::RectTransform* rect) = 0;
};
