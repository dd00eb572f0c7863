#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Colored;
class Object;
class Transform;

/// How a rotation tween reaches its target angles.
enum class RotateMode {
    Fast,           // the short way round on each axis (350 -> 10 turns 20 degrees)
    FastBeyond360,  // exactly from the start angles to the given ones (0 -> 720 spins twice)
};

/// A handle to a running tween: `Tween::Move(t, {1, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f)`.
/// Tweens run on game time and die with their target (the transform's object, the Colored
/// component, or what SetTarget names): a destroyed target ends the tween silently.
/// The handle is weak: keep it as long as you like; every call on an ended tween does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // --- Makers. Durations are seconds of game time; the default ease is Ease::OutQuad. ---

    /// World position.
    static Tween Move(Transform& transform, glm::vec3 to, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
    /// Euler angles in degrees, world.
    static Tween Rotate(Transform& transform, glm::vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, glm::vec3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    /// Local scale.
    static Tween Scale(Transform& transform, glm::vec3 to, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);
    /// Alpha of a Colored (a sprite, image, text...); the colour channels stay.
    static Tween Fade(Colored& colored, float toAlpha, float duration);
    static Tween Color(Colored& colored, glm::vec4 to, float duration);
    /// Any value through a getter and a setter. Without SetTarget the caller keeps what they touch alive.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to, float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to, float duration);
    /// Swings the local position / local scale / local euler angles (degrees) by `strength` and back
    /// to exactly where it was. `vibrato`: swings in the punch; `elasticity` 0..1: how far past the start it goes back.
    static Tween PunchPosition(Transform& transform, glm::vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, glm::vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, glm::vec3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
    /// From the current world / local position through every point, at an even speed.
    static Tween Path(Transform& transform, std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear);
    static Tween LocalPath(Transform& transform, std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear);
    /// Calls `callback` after `delay` seconds of game time.
    static Tween DelayedCall(float delay, std::function<void()> callback);

    /// Kills every tween tied to this object (or to the transform's object); returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillTweensOf(const Transform& target, bool complete = false);
    static bool IsTweening(const Object& target);

    // --- Settings: chain them right after making the tween. ---

    Tween& SetEase(Ease ease);
    /// Seconds of game time before the tween starts; start values are read when it starts.
    Tween& SetDelay(float seconds);
    /// loops -1 = endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Ties the tween's life to an object (needed for To() on a scene object's values).
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);
    /// After every loop, the last included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // --- Control and questions. ---

    /// Stops the tween; with complete = true it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Running and not paused.
    bool IsPlaying() const;
    /// Not yet ended (paused counts as active).
    bool IsActive() const;
    bool IsComplete() const;
    /// Seconds placed so far, delay included.
    double Elapsed() const;
    /// Delay plus all loops (infinity when endless).
    double Duration() const;

    /// For routines: `co_await tween.WaitForCompletion();` resumes once the tween has ended (or was killed).
    detail::WaitAwaiter WaitForCompletion() const;
    detail::WaitAwaiter operator co_await() const { return WaitForCompletion(); }

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

protected:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
