/*
 * Steps the animators once per frame and hands out their controllers. Animators add themselves to
 * a list of references, which the animation phase walks; controllers are cached by asset path and
 * shared between the animators that ask for them.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Runtime.h"

namespace engine {

void AnimationSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Animation) Update(runtime_.GetTime().DeltaTime());
}

void AnimationSystem::Register(Animator& animator) { animators_.emplace_back(&animator); }

void AnimationSystem::Update(double dt) {
    // Index loop: an event handler may create animators, which register at the end.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].Get();
        if (a && a->IsActiveAndEnabled()) runtime_.Guarded(*a, "Animator", [&] { a->Update(dt); });
    }
    // Dropped only after the loop, so that indexes do not shift while animators run.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view assetPath) {
    if (const auto it = controllers_.find(assetPath); it != controllers_.end()) return it->second;
    auto controller = AnimatorController::Load(runtime_.GetAssets(), assetPath);
    controllers_.emplace(std::string(assetPath), controller);
    return controller;
}

void InstallAnimation(Runtime& runtime) {
    // A second call finds the system and adds nothing.
    if (!runtime.FindSystem<AnimationSystem>()) runtime.AddSystem(std::make_unique<AnimationSystem>(runtime));
}

}  // namespace engine
