// Animation controllers (assets/anim/*.json), loaded and then played on an object for a while
// with every parameter poked, so clip lengths, events and transitions from the file all run.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static fuzz::FuzzRuntime rt(fuzz::ScratchDir());
    std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::Parse(fuzz::Text(data, size), "fuzz");
    engine::GameObject& object = rt.runtime.GetScenes().ActiveScene().CreateObject("Animated");
    object.CreateChild("Frame").CreateChild("Title");
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.Controller(controller);
    for (const engine::AnimatorParameter& p : controller->parameters) {
        animator.SetBool(p.name, true);
        animator.SetFloat(p.name, 1.0f);
        animator.SetInteger(p.name, 1);
        animator.SetTrigger(p.name);
    }
    rt.Step(3);
    for (const engine::AnimatorState& state : controller->states) animator.Play(state.name, 0.5f);
    rt.Step(3);
    rt.runtime.Destroy(object);
    rt.Step();
    return 0;
}
