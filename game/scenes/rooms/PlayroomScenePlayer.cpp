/*
 * Runs one chosen toy at a time. SetActivity stores the toy, puts him in its ready state and
 * starts the hand hint; PlaySelectedActivity then opens the purchase or sets the "StartPlay"
 * trigger. From there OnUpdate follows the animation state frame by frame, reporting progress and
 * letting the creak run or holding it.
 */
#include "game/scenes/rooms/PlayroomScenePlayer.h"

#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/controls/HelperManager.h"
#include "game/world/DelayMove.h"

void PlayroomScenePlayer::SetActivity(NonConsumableObject* activity) {
    if (!activity) return;
    engine::Animator* animator = PlayerAnimator.Get();
    // Clears a start request left over from the previous toy, which could otherwise set off the
    // play before the child asks for it.
    if (animator) animator->ResetTrigger("StartPlay");
    if (auto* mover = activity->Host().GetComponent<DelayMove>()) mover->Move();
    selectedObj_ = activity;
    PlayAnim(activity->PurchasedID());
    // Only one hint runs at a time: the former toy's routine is stopped before the new one starts.
    StopRoutine(hand_);
    hand_ = StartRoutine(HandAtToy(activity));
}

engine::Routine PlayroomScenePlayer::HandAtToy(engine::Ref<WorldObject> toy) {
    HelperManager* helper = HelperManager::Instance();
    if (helper) helper->HideHelper();
    co_await engine::Seconds(HAND_DELAY);
    // Both the helper and the toy are looked up again, since either may have gone during the wait.
    helper = HelperManager::Instance();
    WorldObject* shown = toy.Get();
    engine::GameObject* seen = shown ? shown->visiblePart.Get() : nullptr;
    if (!helper || !seen) co_return;
    helper->ShowHelper(seen->transform);
    while (true) {
        co_await engine::Seconds(HAND_CHECK_SECONDS);
        // SwingOnShow asks whether the collection on show contains the swing, not whether the
        // swing is the chosen toy, so the hand also stays for other toys of that collection.
        if (!IsPlayingIdle() || !SwingOnShow()) break;
    }
    if (HelperManager* h = HelperManager::Instance()) h->HideHelper();
}

bool PlayroomScenePlayer::SwingOnShow() const {
    const VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
    const BaseItemCollection* shown = showcase ? showcase->currentObjects.Get() : nullptr;
    return shown && shown->Contains(swingObj.Get());
}

void PlayroomScenePlayer::PlaySelectedActivity() {
    NonConsumableObject* toy = selectedObj_.Get();
    VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
    if (!toy || !showcase || !showcase->CheckIfSameCollection(toy)) return;
    // An unowned toy goes to the purchase and the trigger stays unset; play begins only in a call
    // that finds the toy purchased.
    if (!toy->IsPurchased()) {
        showcase->CheckForPriceAndInitPurchase(toy, ShowDialog::Yes);
        return;
    }
    showcase->SetWobbleEffect(false);
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetTrigger("StartPlay");
}

void PlayroomScenePlayer::OnUpdate() {
    ActivityScenePlayer::OnUpdate();
    engine::AudioSource* creak = swingBG.Get();
    if (!InActivityState()) {
        if (creak) creak->Pause();
        return;
    }
    ReportActivityFrame(SECONDS_TO_FILL);
    // With any other toy the creak stays held by the Pause in OnStart or in the last frame outside
    // play.
    if (creak && selectedObj_.Get() == swingObj.Get()) creak->UnPause();
}

void PlayroomScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    // Started and held, so the creak goes on from where it stopped.
    if (engine::AudioSource* creak = swingBG.Get()) {
        creak->Play();
        creak->Pause();
    }
}

void PlayroomScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject*) {
    // A touch during play starts no look, but OnScreenTouchUp clears "IsLooking" in any state, so
    // a look begun before play still ends.
    if (!InActivityState()) LookAt(position);
}

void PlayroomScenePlayer::OnScreenTouchUp(glm::vec3) {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
}

bool PlayroomScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int> arg) {
    if (name == "GetNextRandomExercise") {
        // An event without a number counts as one way of playing, which gives "ExerciseType" 0.
        GetNextRandomExercise(arg.value_or(1));
        return true;
    }
    if (name != "Cheer") return false;
    Say(selectedObj_.Get() == swingObj.Get() ? swingCheerClip : cheerClip);
    return true;
}

void PlayroomScenePlayer::GetNextRandomExercise(int n) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (!animator || n <= 0) return;
    animator->SetInteger("ExerciseType", GetRuntime().GetRandom().Range(0, n));
}

void PlayroomScenePlayer::Say(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    PlayAudio(clip);
}
