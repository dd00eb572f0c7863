#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleEmitterDesc.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// Sparkles, bubbles, crumbs: an emitter that makes particles in world space from its
/// object's position and draws them as sprites. Particles already made live on after Stop.
class ParticleSystem : public Component, public WorldDrawable {
public:
    ParticleEmitterDesc desc;
    /// Loaded over `desc` when the component is created, e.g. "particles/sparkle.json".
    std::string descPath;
    /// Starts playing when created.
    bool playOnAwake = false;

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    /// Makes n particles at once, playing or not.
    void Emit(int count);
    /// Starts emitting at `rate` (after the burst); also the children's emitters by default.
    void Play(bool withChildren = true);
    /// Stops emitting; living particles fade out on their own.
    void Stop(bool withChildren = true);
    /// Removes every living particle.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// Advances the particles by dt seconds (the frame does this).
    void Simulate(float dt);

    int SortingOrder() const override { return desc.sortingOrder; }
    void DrawWorld(Painter& painter, const Camera& camera, const glm::vec4& ambient) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
