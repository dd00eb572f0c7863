/*
 * Turns the light switch and the remaining value kept by the base class into what the sleeper
 * shows: animator parameters, sounds, the video offer and the pointing hand. A switch change goes
 * through OnStatusChange and sleep progress through UpdateFillValue; both can reach CheckOffer, so
 * the offer depends on light and remaining sleep together.
 */
#include "game/scenes/rooms/SleepingScenePlayer.h"

#include "game/ui/controls/HelperManager.h"

void SleepingScenePlayer::OnCreate() {
    ActivityScenePlayer::OnCreate();
    GetRuntime().Provide<ISleepingScenePlayer>(*this);
}

void SleepingScenePlayer::OnDestroy() {
    ActivityScenePlayer::OnDestroy();
    GetRuntime().Withdraw<ISleepingScenePlayer>(*this);
}

void SleepingScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    ShowSleep();
    // Brings the animator and the offer in line with the switch's starting state. It also hides
    // the helper, so it runs before the delayed hand is started.
    OnStatusChange();
    StartRoutine(HandAtSwitchSoon());
}

engine::Routine SleepingScenePlayer::HandAtSwitchSoon() {
    co_await engine::Seconds(HAND_DELAY);
    PointAtSwitch();
}

void SleepingScenePlayer::OnUpdate() {
    ActivityScenePlayer::OnUpdate();
    ReportActivityFrame(SECONDS_TO_FILL);
}

bool SleepingScenePlayer::LightIsOn() const {
    const TogglerObject* toggler = light.Get();
    // With no switch linked the room counts as lit: no yawn, no offer, and he looks towards
    // touches.
    return !toggler || toggler->IsOn;
}

void SleepingScenePlayer::OnStatusChange() {
    CheckOffer();
    if (!LightIsOn()) Say(yawnClip);
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("Light", LightIsOn());
    if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
}

void SleepingScenePlayer::CheckOffer() {
    if (SleepWatchVideo* offer = sleepWatchVideo.Get()) offer->SetCheck(!LightIsOn() && GetRemainingValue() != 0.0f);
}

void SleepingScenePlayer::UpdateFillValue(float val, bool percBased) {
    ActivityScenePlayer::UpdateFillValue(val, percBased);
    ShowSleep();
    if (GetRemainingValue() > 0.0f) return;
    // Slept enough: nothing is left for a video to give.
    CheckOffer();
    // Later calls with full sleep stop here, so the hand does not come back once a press of the
    // switch has hidden it.
    if (hasShownHandOnCompletion) return;
    hasShownHandOnCompletion = true;
    PointAtSwitch();
}

void SleepingScenePlayer::ShowSleep() {
    // The animator takes sleep gained, not sleep left: 0.25 remaining gives 0.75.
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetFloat("Sleep", 1.0f - GetRemainingValue());
}

void SleepingScenePlayer::PointAtSwitch() {
    TogglerObject* toggler = light.Get();
    HelperManager* helper = HelperManager::Instance();
    if (toggler && helper) helper->ShowHelper(toggler->HostTransform());
}

void SleepingScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject*) {
    // Asleep, he does not follow the finger.
    if (LightIsOn()) LookAt(position);
}

void SleepingScenePlayer::OnScreenTouchUp(glm::vec3) {
    // Cleared whatever the light, so a look begun before the switch went off still ends.
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
}

bool SleepingScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int>) {
    if (name != "Snore") return false;
    Say(snoreClip);
    return true;
}

void SleepingScenePlayer::Say(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    PlayAudio(clip);
}
