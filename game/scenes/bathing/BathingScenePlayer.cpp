/*
 * Turns soap and water contacts into the boy's reactions. Bubbles report through SetFoam, which
 * makes him giggle and brings up the shower hint; the shower's water switches the animator's
 * "IsBathing" on and off. Animation events then choose and start his slides, with "IsMovingLeft"
 * carrying the choice from PredictNextPos to MoveToPos.
 */
#include "game/scenes/bathing/BathingScenePlayer.h"

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/scenes/bathing/Foam.h"
#include "game/scenes/bathing/Shower.h"
#include "game/scenes/bathing/Soap.h"

namespace {
/// Closer to the middle of the tub than this counts as in the middle.
constexpr float TUB_MIDDLE = 0.00001f;
}

void BathingScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    // Passing true counts hidden bubbles too; the hint threshold depends on the full number.
    maxBubbles = static_cast<int>(Host().GetComponentsInChildren<Foam>(true).size());
    if (Soap* s = soap.Get()) s->ShowHelper();
    // If nothing remains to be filled on arrival, the cheer counts as done and stays out of this
    // visit.
    cheered_ = GetRemainingValue() <= 0.0f;
}

void BathingScenePlayer::OnUpdate() {
    ReportActivityFrame(SECONDS_TO_FILL);
    ActivityScenePlayer::OnUpdate();
}

void BathingScenePlayer::UpdateFillValue(float val, bool percBased) {
    ActivityScenePlayer::UpdateFillValue(val, percBased);
    // Checked after the base class has taken the new value. The flag is never cleared, so the
    // cheer comes at most once a visit.
    if (cheered_ || GetRemainingValue() > 0.0f) return;
    cheered_ = true;
    PlayOwn(cleanClip);
}

void BathingScenePlayer::SetFoam(bool shown) {
    currentBubbles = shown ? currentBubbles + 1 : std::max(currentBubbles - 1, 0);
    if (shown && !InActivityState()) {
        const double now = GetRuntime().GetTime().TimeSinceStart();
        // After a giggle at 10.0 s the next can come from 12.5 s on. The start value of -2.5 lets
        // the first one through at once.
        if (engine::Animator* animator = PlayerAnimator.Get(); animator && now - lastGiggle_ >= GIGGLE_GAP) {
            lastGiggle_ = now;
            animator->SetTrigger("Giggle");
            PlayOwn(giggleClip);
        }
    }
    // With 20 bubbles the limit is 15, and the comparison is strict, so the sixteenth brings the
    // hint, once a visit.
    if (hasUsedShower || static_cast<float>(currentBubbles) <= static_cast<float>(maxBubbles) * SHOWER_HINT_SHARE) return;
    hasUsedShower = true;
    if (Shower* s = shower.Get()) s->ShowHelper();
}

void BathingScenePlayer::PredictNextPos() {
    engine::Animator* animator = PlayerAnimator.Get();
    if (!animator) return;
    const float x = HostTransform().LocalPosition().x;
    // Right of the middle he goes left, left of it right; exactly in the middle chance decides.
    const bool left = x > 0.0f || (x == 0.0f && GetRuntime().GetRandom().Value() < 0.5f);
    animator->SetBool("IsMovingLeft", left);
}

void BathingScenePlayer::MoveToPos() {
    const engine::Animator* animator = PlayerAnimator.Get();
    // Slides alternate: from a side back to the middle, from the middle to the predicted side.
    if (std::fabs(HostTransform().LocalPosition().x) > TUB_MIDDLE) SlideTo(0.0f);
    else if (animator) SlideTo(animator->GetBool("IsMovingLeft") ? leftPos : rightPos);
}

void BathingScenePlayer::MoveToCenter() {
    if (std::fabs(HostTransform().LocalPosition().x) > TUB_MIDDLE) SlideTo(0.0f);
}

void BathingScenePlayer::SlideTo(float x) {
    engine::Transform& t = HostTransform();
    glm::vec3 to = t.LocalPosition();
    to.x = x;
    // A slide still running is dropped, so two never pull at him together.
    engine::Tween::KillTweensOf(t);
    engine::Tween::LocalMove(t, to, moveLength).SetEase(easeType);
}

engine::Transform& BathingScenePlayer::HelperTarget() const {
    engine::GameObject* target = helperTarget.Get();
    return target ? target->transform : HostTransform();
}

void BathingScenePlayer::OnTriggerEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    engine::Animator* animator = PlayerAnimator.Get();
    const Shower* water = other.Host().GetComponentInParent<Shower>();
    // The soap's area is ignored, and so is water reaching him while he already bathes: "WaterVal"
    // keeps its first temperature.
    if (!animator || !water || animator->GetBool("IsBathing")) return;
    const int waterVal = static_cast<int>(water->GetWaterTemperature());
    animator->SetBool("IsBathing", true);
    animator->SetInteger("WaterVal", waterVal);
    if (engine::AudioSource* s = splash.Get()) s->Play();
    PlayOwn(WaterClip(waterVal));
}

void BathingScenePlayer::OnTriggerExit2D(engine::Collider2D&, engine::Collider2D& other) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (animator && animator->GetBool("IsBathing") && other.Host().GetComponentInParent<Shower>()) animator->SetBool("IsBathing", false);
}

const std::shared_ptr<engine::AudioClip>& BathingScenePlayer::WaterClip(int waterVal) const {
    if (waterVal == static_cast<int>(Temperature::Cold)) return shiverClip;
    if (waterVal == static_cast<int>(Temperature::Hot)) return hotClip;
    return splashClip;
}

void BathingScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) {
    if (!dragged) LookAt(position);
}

void BathingScenePlayer::OnScreenTouchUp(glm::vec3) {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
}

void BathingScenePlayer::PlayOwn(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    PlayAudio(clip);
}

bool BathingScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int>) {
    if (name == "PredictNextPos") PredictNextPos();
    else if (name == "MoveToPos") MoveToPos();
    else if (name == "MoveToCenter") MoveToCenter();
    else return false;
    return true;
}
