#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Animator;
}
class StartScenePlayer;

/// Keeps him alive when nobody plays with him. Idle, he glances around now and then; drowsy,
/// a "zzz" floats up from his head, he snores softly and yawns every so often (mouth wide,
/// arms up), so a child sees he is sleepy and wants a tap.
class IdleLife : public engine::Component {
public:
    /// Drowsy: a snore every this many seconds, a yawn every this many.
    static constexpr float SNORE_EVERY = 5.0f;
    static constexpr float YAWN_EVERY = 17.0f;
    /// The first yawn comes this soon after he drops off.
    static constexpr float FIRST_YAWN = 1.0f;
    /// One rise of the "zzz", in seconds.
    static constexpr float ZZZ_RISE = 2.4f;

    engine::Ref<StartScenePlayer> player;
    engine::Ref<engine::Animator> animator;
    /// The "zzz" picture, a child of the room beside his head.
    engine::Ref<engine::SpriteRenderer> zzz;
    std::shared_ptr<engine::AudioClip> snoreClip;
    std::shared_ptr<engine::AudioClip> yawnClip;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Glance(float dt, bool idle);
    void Sleep(float dt, bool drowsy);
    void FloatZzz();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    glm::vec3 zzzRest_{0.0f};
    bool asleep_ = false;
    float sleepTime_ = 0.0f;
    float nextSnore_ = 0.0f;
    float nextYawn_ = 0.0f;
    float nextGlance_ = 3.0f;
    float glanceHold_ = 0.0f;
    bool glancing_ = false;
    glm::vec2 glanceAt_{0.0f};
    glm::vec2 eyes_{0.0f};  // where the glance has put his eyes so far
};
