#include "game/scenes/home/IdleLife.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/scenes/home/StartScenePlayer.h"

namespace {
/// How far and how fast his eyes wander when he glances around by himself.
constexpr glm::vec2 GLANCE_REACH{0.6f, 0.35f};
constexpr float GLANCE_SPEED = 1.6f;
constexpr float GLANCE_HOLD = 1.2f;
constexpr float GLANCE_GAP_MIN = 3.0f, GLANCE_GAP_MAX = 6.5f;
/// The snores wait this long after he drops off, and after a yawn.
constexpr float SNORE_AFTER = 2.5f;
/// Where the "zzz" drifts during one rise, in world units, and how it grows.
constexpr glm::vec3 ZZZ_DRIFT{0.45f, 0.9f, 0.0f};
constexpr float ZZZ_SMALL = 0.55f, ZZZ_GROWTH = 0.5f;

glm::vec2 Towards(glm::vec2 from, glm::vec2 to, float step) {
    const glm::vec2 d = to - from;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    return distance <= step ? to : from + d / distance * step;
}
}  // namespace

void IdleLife::OnStart() {
    if (const engine::SpriteRenderer* picture = zzz.Get()) zzzRest_ = picture->Host().transform.LocalPosition();
    FloatZzz();
}

void IdleLife::OnUpdate() {
    engine::Animator* a = animator.Get();
    if (!a || !a->Enabled()) return;
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    const std::string& tag = a->CurrentStateTag();
    Glance(dt, tag == "Idle");
    Sleep(dt, tag == "Drowsy");
    FloatZzz();
}

void IdleLife::Glance(float dt, bool idle) {
    if (idle && (nextGlance_ -= dt) <= 0.0f) {
        engine::Random& random = GetRuntime().GetRandom();
        glanceAt_ = {random.Range(-GLANCE_REACH.x, GLANCE_REACH.x), random.Range(-GLANCE_REACH.y, GLANCE_REACH.y)};
        glanceHold_ = GLANCE_HOLD;
        nextGlance_ = random.Range(GLANCE_GAP_MIN, GLANCE_GAP_MAX);
        if (!glancing_) eyes_ = {animator->GetFloat("MouseX"), animator->GetFloat("MouseY")};
        glancing_ = true;
    }
    // Between glances his eyes are left alone (to the finger, or straight ahead).
    if (!glancing_) return;
    glanceHold_ -= dt;
    // A finger may have moved his eyes during the hold: the way back starts from where they are.
    if (glanceHold_ <= 0.0f && glanceHold_ + dt > 0.0f) eyes_ = {animator->GetFloat("MouseX"), animator->GetFloat("MouseY")};
    const glm::vec2 target = idle && glanceHold_ > 0.0f ? glanceAt_ : glm::vec2(0.0f);
    if (eyes_ == target) {
        if (glanceHold_ <= 0.0f) glancing_ = false;
        return;
    }
    engine::Animator& a = *animator.Get();
    // The finger leads while he looks at it.
    if (a.GetBool("IsLooking")) {
        glancing_ = false;
        return;
    }
    eyes_ = Towards(eyes_, target, dt * GLANCE_SPEED);
    a.SetFloat("MouseX", eyes_.x);
    a.SetFloat("MouseY", eyes_.y);
}

void IdleLife::Sleep(float dt, bool drowsy) {
    engine::Animator& a = *animator.Get();
    if (drowsy != asleep_) {
        asleep_ = drowsy;
        sleepTime_ = 0.0f;
        nextYawn_ = FIRST_YAWN;
        nextSnore_ = SNORE_AFTER;
    }
    if (!asleep_) return;
    sleepTime_ += dt;
    if (sleepTime_ >= nextYawn_) {
        a.SetTrigger("Yawn");
        Play(yawnClip);
        nextYawn_ += YAWN_EVERY;
        const float yawnLength = yawnClip ? static_cast<float>(yawnClip->Length()) : 0.0f;
        nextSnore_ = std::max(nextSnore_, sleepTime_ + yawnLength + SNORE_AFTER);
    }
    if (sleepTime_ >= nextSnore_) {
        Play(snoreClip);
        nextSnore_ += SNORE_EVERY;
    }
}

void IdleLife::FloatZzz() {
    engine::SpriteRenderer* picture = zzz.Get();
    if (!picture) return;
    picture->Enabled(asleep_);
    if (!asleep_) return;
    const float phase = std::fmod(sleepTime_, ZZZ_RISE) / ZZZ_RISE;
    engine::Transform& place = picture->Host().transform;
    place.LocalPosition(zzzRest_ + ZZZ_DRIFT * phase);
    const float size = ZZZ_SMALL + ZZZ_GROWTH * phase;
    place.LocalScale({size, size, 1.0f});
    glm::vec4 tint = picture->Color();
    tint.a = std::sin(std::numbers::pi_v<float> * phase);
    picture->Color(tint);
}

void IdleLife::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (StartScenePlayer* boy = player.Get(); boy && clip) boy->PlayAudio(clip);
}
