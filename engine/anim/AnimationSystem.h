#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class AnimatorController;
class Runtime;

/// Steps every enabled Animator with the frame's delta time at FramePhase::Animation
/// (after routines and tweens), and keeps loaded controllers so each file is read once.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(Runtime& runtime) : runtime_(runtime) {}
    void Step(FramePhase phase) override;

    /// Animators register themselves when created.
    void Register(Animator& animator);
    /// Steps every enabled animator by dt seconds.
    void Update(double dt);
    /// The controller at this asset path (e.g. "anim/panel.json"), read once; empty-but-valid when missing.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view assetPath);

private:
    Runtime& runtime_;
    std::vector<Ref<Animator>> animators_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

/// Adds the animation system to the runtime (called by InstallEngineSystems).
void InstallAnimation(Runtime& runtime);

}  // namespace engine
