#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Object;
class Runtime;
class TweenCore;

/// Runs every tween on game time at FramePhase::Tweens (after routines, before animation).
class TweenSystem : public System {
public:
    explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}
    void Step(FramePhase phase) override;

    /// Starts running a tween from the next Tweens phase (this frame's, if it has not passed yet).
    void Add(std::shared_ptr<TweenCore> tween);
    /// Advances every running tween by dt seconds; the frame does this with the game's delta time.
    void Update(double dt);
    /// Kills every tween tied to this object (also inside sequences); returns how many.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    /// Tweens (and sequences) still running at top level.
    std::size_t ActiveCount() const;

    /// The tween system of the current runtime, or nullptr (with a log line) when none is installed.
    static TweenSystem* Find();

private:
    Runtime& runtime_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // made while the list was being stepped
    bool stepping_ = false;
};

/// Adds the tween system to the runtime (called by InstallEngineSystems).
void InstallTweens(Runtime& runtime);

}  // namespace engine
