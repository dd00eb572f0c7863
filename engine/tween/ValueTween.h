#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

/// Tweens a value of type T (float or a glm vector) read and written through a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T end{};
    /// Runs once at the start with the captured start value and the target (e.g. shortest rotation).
    std::function<void(const T& start, T& end)> adjust;

    const T& Start() const { return start_; }

protected:
    void Startup() override {
        if (getter) start_ = getter();
        if (adjust) adjust(start_, end);
    }
    void Render(double pos, int loop) override {
        if (!setter) return;
        const float e = EasedFraction(pos, loop);
        // The end points are written exactly, not through the lerp's rounding.
        if (e == 0.0f) setter(start_);
        else if (e == 1.0f) setter(end);
        else setter(start_ + (end - start_) * e);
    }

private:
    T start_{};
};

}  // namespace engine
