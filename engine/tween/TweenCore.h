#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

/// How a tween with several loops plays each loop after the first.
enum class LoopType {
    Restart,  // from the start value again
    Yoyo,     // back and forth: every other loop plays backwards
};

/// The running state of one tween or sequence; handles (Tween, Sequence) point at it weakly.
/// Time is placed, not accumulated: GotoTime(t) renders the state at t seconds since the tween
/// was created (delay included), which is what lets sequences play their children backwards.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings; change them before the tween starts (and before adding it to a sequence).
    float duration = 0.0f;
    float delay = 0.0f;
    /// -1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    bool paused = false;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onUpdate;

    /// Ties the tween to an object: it ends silently once the object is destroyed.
    void SetTarget(const Object& target);
    bool HasTarget() const { return hasTarget_; }
    std::uint64_t TargetId() const { return targetId_; }
    bool TargetGone() const { return hasTarget_ && targetLife_.expired(); }

    /// Delay plus every loop; infinity for endless loops.
    double Total() const;
    /// Seconds placed so far, delay included.
    double Time() const { return time_; }
    bool Started() const { return started_; }
    bool Killed() const { return killed_; }
    bool Completed() const { return completed_; }
    /// Still going: neither killed nor completed (nor left without its target).
    bool IsActive() const { return !killed_ && !completed_ && !TargetGone(); }

    /// Renders the state at this time (clamped to 0..Total()), firing the callbacks crossed on the way forward.
    void GotoTime(double time);
    /// Advances by dt seconds unless paused.
    void Advance(double dt) {
        if (!paused) GotoTime(time_ + dt);
    }
    /// Stops for good; with complete, first jumps to the end and fires the completion callbacks.
    void Kill(bool complete);
    /// Sets a tween nested in a sequence back to its start without rendering (restart loops).
    virtual void Rewind();

    /// Set once a sequence owns this tween; the tween system then drops it from its own list.
    bool nested = false;

    /// Kills this tween (or, in a sequence, its children) whose target has this id; returns how many.
    virtual int KillWithTarget(std::uint64_t targetId, bool complete);

protected:
    /// Called once, when the delay has run out: capture start values here.
    virtual void Startup() {}
    /// Renders position `pos` seconds into loop number `loop` (0-based), pos in 0..duration.
    virtual void Render(double pos, int loop) = 0;
    /// Called after loop `loop` has begun (loop >= 1).
    virtual void BeginLoop(int /*loop*/) {}
    /// Fraction 0..1 of the loop to show, after yoyo mirroring and easing.
    float EasedFraction(double pos, int loop) const;
    static void Invoke(const std::function<void()>& callback);

private:
    double time_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool hasTarget_ = false;
    std::uint64_t targetId_ = 0;
    std::weak_ptr<const void> targetLife_;
};

}  // namespace engine
