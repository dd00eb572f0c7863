// Particle emitters (assets/particles/*.json): the description read, then played and stepped.
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // Built once and shared by all inputs, which is why each run must destroy the object it
    // creates.
    static fuzz::FuzzRuntime rt(fuzz::ScratchDir());
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // filters out.
    const nlohmann::json doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    const engine::ParticleEmitterDesc desc = engine::ParticleEmitterDesc::FromJson(doc);
    engine::GameObject& object = rt.runtime.GetScenes().ActiveScene().CreateObject("Sparkles");
    engine::ParticleSystem& particles = object.AddComponent<engine::ParticleSystem>();
    particles.desc = desc;
    particles.Play();
    rt.Step(5);
    rt.runtime.Destroy(object);
    // Steps once more after Destroy, before the next input reuses the runtime.
    rt.Step();
    return 0;
}
