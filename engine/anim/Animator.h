#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Colored;
class GameObject;
class SpriteSwappable;
class Transform;

/// Plays an animation controller on its object and the object's children. Stepped by the
/// AnimationSystem after tweens; while disabled it is frozen (no time passes, nothing is written),
/// but its parameters can still be set. Set `controllerPath` (e.g. "anim/panel.json") in the
/// configure lambda, or hand over a loaded controller with Controller(...).
class Animator : public Component {
public:
    /// Asset path of the controller, loaded at creation.
    std::string controllerPath;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    /// Replaces the controller: parameters back to their defaults, default state, children bound anew.
    void Controller(std::shared_ptr<const AnimatorController> controller);

    // Parameters. An unknown name (or the wrong kind) is logged once and ignored.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition that tests it fires (which consumes it) or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Jumps to the state at once (no cross-fade), at a normalised time of its clip.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    /// The current state; during a cross-fade, the state being faded to.
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;
    const std::string& CurrentStateName() const;
    const std::string& CurrentStateTag() const;
    /// Time in the current state over its clip's length (1 = one pass; keeps growing while it loops).
    float NormalizedTime() const;
    bool IsInTransition() const { return blending_; }

    /// Advances by dt seconds: time, events, transitions, then writes the pose. The system calls it.
    void Update(double dt);
    /// Looks the child paths up again (after children were added or replaced).
    void Rebind() { bound_ = false; }

protected:
    void OnCreate() override;

private:
    struct ParamValue {
        bool b = false;
        float f = 0.0f;
        int i = 0;
    };
    struct Target {
        Ref<GameObject> object;
        Transform* transform = nullptr;
        Ref<Component> coloredOwner;
        Colored* colored = nullptr;
        Ref<Component> spriteOwner;
        SpriteSwappable* sprite = nullptr;
        glm::vec3 euler{0.0f};
        std::size_t firstChannel = 0, endChannel = 0;
    };
    struct PendingEvent {
        const AnimationEvent* event;
    };

    int Param(std::string_view name, AnimatorParameterType type, bool anyBoolLike = false) const;
    void WarnOnce(std::string_view name, std::string_view what) const;
    void ResetToDefaults();
    /// quiet: a first look before the object's children may all exist (Play right after creation).
    void Bind(bool quiet = false);
    void EnterState(int state, float blendSeconds);
    float StateLength(int state) const;
    float StateSpeed(const AnimatorState& state) const;
    bool Holds(const AnimatorTransition& t) const;
    bool TryTransitions();
    void CollectEvents(double from, double to);
    void Evaluate();
    void Apply();
    void Dispatch();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParamValue> params_;
    std::vector<Target> targets_;
    std::vector<int> channelTarget_;  // channel -> target index, -1 when the path is missing
    std::vector<float> values_;       // last written value per float channel
    std::vector<float> blendFrom_;
    std::vector<const std::string*> sprites_;
    std::vector<std::uint32_t> written_;  // channel -> stamp of the last evaluation that keyed it
    std::uint32_t stamp_ = 0;
    std::vector<PendingEvent> pending_;
    mutable std::vector<std::string> warned_;

    int state_ = -1;
    double stateTime_ = 0.0;  // seconds of clip time in the current state (speed applied)
    bool justEntered_ = false;
    bool blending_ = false;
    double blendElapsed_ = 0.0, blendDuration_ = 0.0;
    bool bound_ = false;
    bool bindMissed_ = false;   // a path was missing when bound quietly: look again at the first step
};

}  // namespace engine
