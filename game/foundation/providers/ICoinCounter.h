#pragma once

namespace engine {
class RectTransform;
}

/// The shared coin counter.
class ICoinCounter {
public:
    virtual ~ICoinCounter() = default;
    /// Shows the counter at `rect`, or at its home place when `rect` is nullptr.
    virtual void Show(engine::RectTransform* rect) = 0;
};
