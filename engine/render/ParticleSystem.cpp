/*
 * Keeps living particles in one vector, moves them each frame and draws them. OnUpdate passes the
 * frame time to Simulate, which ages and moves particles, drops the expired ones and then spawns
 * new ones; DrawWorld reads the same vector. Speed, spin and lifetime are fixed at birth, but
 * gravity, sizes and colours are read from desc each time, so changing those also affects
 * particles already alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace engine {

void ParticleSystem::OnCreate() {
    // Loading comes before Play, because the burst is taken from desc.
    if (!descPath.empty()) desc = ParticleEmitterDesc::Load(GetRuntime().GetAssets(), descPath);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnUpdate() { Simulate(static_cast<float>(GetRuntime().GetTime().DeltaTime())); }

void ParticleSystem::Spawn() {
    // A full pool drops the new particle; no old one is replaced.
    if (static_cast<int>(particles_.size()) >= std::max(0, desc.maxParticles)) return;
    Random& random = GetRuntime().GetRandom();
    const Transform& t = HostTransform();
    // The cone opens around the emitter's up direction (its z rotation).
    const float baseAngle = t.EulerAngles().z + 90.0f;
    // Angles count from the x axis, so up is 90. A spread of 60 on an unturned emitter gives 60 to
    // 120 degrees.
    const float angle = glm::radians(baseAngle + random.Range(-desc.spread * 0.5f, desc.spread * 0.5f));
    const float speed = random.Range(desc.speed.x, desc.speed.y);
    Particle p;
    p.position = t.Position();
    p.velocity = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * speed;
    // The floor keeps the division by lifetime in DrawWorld away from zero.
    p.lifetime = std::max(0.01f, desc.lifetime * random.Range(0.8f, 1.2f));
    p.rotation = random.Range(0.0f, 360.0f);
    p.spin = random.Range(-desc.spin, desc.spin);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

namespace {
template <class F>
void ForSelfAndChildren(ParticleSystem& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* p : self.Host().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& p) {
        // The burst comes only on the change from stopped to playing, so a repeated Play adds
        // nothing.
        if (!p.playing_) p.Emit(p.desc.burst);
        p.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& p) {
        p.playing_ = false;
        // Without this, the leftover fraction would bring the first particle early after a
        // restart.
        p.emitDebt_ = 0.0f;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= desc.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before emission, which frees their places in the pool for this step's
    // new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && desc.rate > 0.0f) {
        // Carries fractions of a particle between frames. At rate 10 and dt 0.016 the debt grows
        // by 0.16; the seventh frame reaches 1.12, emits one and keeps 0.12.
        emitDebt_ += desc.rate * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::DrawWorld(Painter& painter, const Camera& camera, const glm::vec4& ambient) {
    if (particles_.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    std::shared_ptr<Texture> texture;
    // One texture serves all particles, requested at the larger of the two sizes so that it suits
    // the biggest.
    if (!desc.sprite.empty())
        texture = painter.Textures().Get(painter.Renderer(), desc.sprite, glm::vec2(std::max(desc.size.x, desc.size.y) * ppu));
    for (const Particle& p : particles_) {
        const float u = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = (desc.size.x + (desc.size.y - desc.size.x) * u) * ppu;
        if (size <= 0.0f) continue;
        const glm::vec4 colour = (desc.colorStart + (desc.colorEnd - desc.colorStart) * u) * ambient;
        const glm::vec3 s = camera.WorldToScreenPoint(p.position);
        const glm::mat3 m = Translate2D({s.x, s.y}) * Rotate2D(p.rotation);
        const Rect rect{glm::vec2(-size * 0.5f), glm::vec2(size * 0.5f)};
        // Without a texture, a radius of half the side turns the square into a round dot.
        if (texture)
            painter.DrawImage(*texture, m, rect, colour);
        else
            painter.FillRoundedRect(m, rect, size * 0.5f, colour);
    }
}

}  // namespace engine
