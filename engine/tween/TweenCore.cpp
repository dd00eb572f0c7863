/*
 * Turns a time since creation into a loop number and a position, renders that state and fires the
 * callbacks crossed on the way. GotoTime does the work for both normal stepping and completion by
 * Kill, and derived classes supply Startup, Render and BeginLoop. Startup runs once, and its
 * captured values serve later loops and rewinds. The life of the target is checked before
 * rendering, since accessors may point into it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void TweenCore::SetTarget(const Object& target) {
    hasTarget_ = true;
    targetId_ = target.InstanceId();
    targetLife_ = target.LifeToken();
}

// With a delay of 0.5, a duration of 2 and 3 loops this gives 6.5.
double TweenCore::Total() const {
    if (loops < 0) return duration > 0.0f ? std::numeric_limits<double>::infinity() : delay;
    return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * (loops == 0 ? 1 : loops);
}

float TweenCore::EasedFraction(double pos, int loop) const {
    float f = duration > 0.0f ? static_cast<float>(pos / duration) : 1.0f;
    // Mirroring comes before easing, so a backward loop retraces the same curve: fraction 0.25 is
    // eased as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
    return EaseValue(ease, f);
}

void TweenCore::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    // A callback that throws must not take the frame down with it.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("tween", std::string("a tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("tween", "a tween callback failed");
    }
}

void TweenCore::GotoTime(double time) {
    if (killed_) return;
    if (TargetGone()) {
        killed_ = true;  // the target is gone: end quietly, touch nothing
        return;
    }
    const int loopCount = loops == 0 ? 1 : loops;
    const double total = Total();
    time = std::clamp(time, 0.0, total);
    const double previous = time_;
    time_ = time;
    if (time < previous) completed_ = false;  // placed backwards by a yoyo sequence

    if (time < delay) {
        // Moved back into the delay: show the start value instead of leaving a later one on
        // screen.
        if (started_ && time < previous) Render(0.0, 0);
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (killed_) return;
    }

    const double t = time - delay;
    const bool finished = loopCount > 0 && (duration <= 0.0f || time >= total);
    int loop = 0;
    double pos = 0.0;
    // The exact end needs its own case. With a duration of 2 and 3 loops, time 6 would divide into
    // loop 3 at position 0; here it is loop 2 at position 2.
    if (finished) {
        loop = loopCount - 1;
        pos = std::max(0.0f, duration);
    } else if (duration > 0.0f) {
        loop = static_cast<int>(std::floor(t / duration));
        pos = t - static_cast<double>(loop) * duration;
    }

    // A long step may cross several loops, so each is shown at its end and reported in turn. The
    // last loop is not reported here but in the completion block below.
    while (completedLoops_ < loop) {
        Render(duration, completedLoops_);
        ++completedLoops_;
        Invoke(onStepComplete);
        if (killed_ || TargetGone()) return;
        BeginLoop(completedLoops_);
    }
    // Going backwards fires nothing, but lowers the count so that these loops are reported again
    // when played forward.
    if (loop < completedLoops_) completedLoops_ = loop;

    Render(pos, loop);
    Invoke(onUpdate);
    if (finished && !completed_ && !killed_) {
        // Set before the callbacks, so that a Kill with complete from inside them does not
        // complete the tween twice.
        completed_ = true;
        Invoke(onStepComplete);
        Invoke(onComplete);
    }
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_ && !TargetGone()) {
        if (std::isinf(Total())) {
            // Endless: show the end of a forward loop and call it done.
            if (!started_) {
                started_ = true;
                Startup();
            }
            Render(duration, 0);
            completed_ = true;
            Invoke(onComplete);
        } else {
            paused = false;
            GotoTime(Total());
        }
    }
    // Set last, because GotoTime returns at once on a killed tween.
    killed_ = true;
}

// started_ stays set, so the start values captured first are used again.
void TweenCore::Rewind() {
    time_ = 0.0;
    completedLoops_ = 0;
    completed_ = false;
}

int TweenCore::KillWithTarget(std::uint64_t targetId, bool complete) {
    if (!hasTarget_ || targetId_ != targetId || killed_) return 0;
    Kill(complete);
    return 1;
}

}  // namespace engine
