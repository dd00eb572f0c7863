/*
 * Runs the boy's waking, drowsing, listening and reacting from three countdowns: until he drops
 * off, until the repeater may listen again, and until the helper hand shows. Touches, sounds and
 * repeater callbacks set the countdowns, and OnUpdate runs them down and acts as each one ends.
 * Whether he is awake is kept in the animator's "Interactable" flag, which the other methods ask
 * before they act. His own sounds go through PlayAudio, which first pauses the repeater for the
 * length of the clip. While the animator is disabled, OnUpdate returns early and all three
 * countdowns stand still.
 */
#include "game/scenes/home/StartScenePlayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/scenes/common/LookAtFinger.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/world/PlayerInput.h"

namespace {
// Holds each trigger that React and Cheer set. A new reaction needs its name here too, or
// ResetAllTriggers would leave it set.
constexpr const char* TRIGGERS[] = {"Chair", "Chest", "LeftHand", "RightHand", "LeftLeg", "RightLeg", "Head"};
// His cheer turns this part and everything on it.
constexpr const char* CHEER_TURNED = "Body";
}

void StartScenePlayer::OnCreate() {
    BasePlayer::OnCreate();
    // Both interfaces are offered from OnCreate on, and each needs its matching Withdraw in
    // OnDestroy, or the runtime would go on offering a destroyed player.
    GetRuntime().Provide<IHomeCharacter>(*this);
    GetRuntime().Provide<IRepeaterPause>(*this);
}

void StartScenePlayer::OnStart() {
    BasePlayer::OnStart();
    // PrepareCheerTurns measures its half-second wait from here.
    startedAt_ = GetRuntime().GetTime().TimeSinceStart();
    if (PlayerInput* input = PlayerInput::Instance())
        screenTouchDown_ = input->ScreenTouchDown.Listen(this, &StartScenePlayer::OnScreenTouchDown);
    Interactable(true);
    RegisterRepeater();
}

void StartScenePlayer::OnDestroy() {
    BasePlayer::OnDestroy();
    UnRegisterRepeater();
    GetRuntime().Withdraw<IHomeCharacter>(*this);
    GetRuntime().Withdraw<IRepeaterPause>(*this);
}

void StartScenePlayer::SetBackPress() { Host().AddComponent<StartSceneInput>(); }

void StartScenePlayer::PlayBGM() {
    // The room has no music: the child's voice is the sound here.
    if (BGMAudioPlayer* music = BGMAudioPlayer::Instance()) music->PlayBGM(nullptr, BGM_VOLUME);
}

// With no animator he counts as drowsy, so touches and the repeater's restart have no effect.
bool StartScenePlayer::Interactable() const {
    const engine::Animator* animator = PlayerAnimator.Get();
    return animator && animator->GetBool("Interactable");
}

void StartScenePlayer::Interactable(bool value) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (animator) animator->SetBool("Interactable", value);
    if (value) {
        // Waking restarts the idle countdown and calls off the helper hand. The repeater is not
        // enabled here: OnUpdate does that once delayRepeater has run out.
        uninteractableTimer = maxUninteractableTime;
        handDelay = -1.0f;
        // A longer pause already running is his own sound (the greeting): it plays whole.
        delayRepeater = std::max(delayRepeater, maxDelayRepeater);
        if (HelperManager* helper = HelperManager::Instance()) helper->HideHelper();
        return;
    }
    // Drowsiness stops the idle countdown, clears the poses and turns the repeater off. A
    // delayRepeater still running is left alone, since OnUpdate checks Interactable before it
    // enables the repeater.
    uninteractableTimer = -1.0f;
    if (animator) {
        animator->SetBool("IsLooking", false);
        animator->SetBool("IsTalking", false);
        animator->SetBool("IsListening", false);
    }
    if (repeater) repeater->Disable();
    handDelay = HAND_DELAY;
}

// Freezes him or brings him back. Freezing only notes the frame; coming back wakes him and decides
// between a greeting with sound and one without.
void StartScenePlayer::ActivateAnimator(bool value) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (!animator) return;
    animator->Enabled(value);
    const std::uint64_t frame = GetRuntime().GetTime().FrameCount();
    if (!value) {
        frozenAtFrame_ = frame;
        return;
    }
    const MySceneManager* scenes = MySceneManager::Instance();
    const bool greet = !(scenes && scenes->OpenedForFirstTimeInCurrentSession());
    animator->SetBool("SayHello", greet);
    // Has to come before the greeting's PlayAudio, because DisableRepeaterTemporarily sets no
    // pause for a drowsy boy.
    Interactable(true);
    // Frozen for longer than a frame, he was held by a dialog the child has just closed (the
    // gift, the daily bonus): he greets with a wave alone and the coins' clinks leave him
    // listening, so a child who answers at once is heard.
    const bool afterADialog = frozenAtFrame_ != 0 && frame > frozenAtFrame_;
    frozenAtFrame_ = 0;
    // Frozen at frame 10 and released in frame 10, he goes on to the spoken greeting; released at
    // frame 11 or later, he opens the celebration window instead and says nothing.
    if (afterADialog) {
        celebrationEnds_ = GetRuntime().GetTime().TimeSinceStart() + CELEBRATION;
        return;
    }
    if (greet && helloClip) PlayAudio(helloClip);
}

void StartScenePlayer::ResetAllTriggers() {
    if (engine::Animator* animator = PlayerAnimator.Get())
        for (const char* trigger : TRIGGERS) animator->ResetTrigger(trigger);
}

// The first touch on a drowsy boy only wakes him, with no animation or sound. Awake, he drops
// earlier triggers, sets the new one and plays the next take filed under the same name; a name
// with no takes gives a silent reaction.
void StartScenePlayer::React(const char* trigger) {
    if (!Interactable()) {
        Interactable(true);
        return;
    }
    ResetAllTriggers();
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetTrigger(trigger);
    RestartIdleCountdown();
    if (auto sound = reactionSounds.find(trigger); sound != reactionSounds.end())
        if (std::shared_ptr<engine::AudioClip> take = sound->second.Next()) PlayAudio(std::move(take));
}

// Borrows the chest touch's trigger but plays cheerClip instead of a tickle take. It has no
// drowsiness check, unlike React.
void StartScenePlayer::Cheer() {
    ResetAllTriggers();
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetTrigger("Chest");
    RestartIdleCountdown();
    if (cheerClip) PlayAudio(cheerClip);
}

void StartScenePlayer::OnHeadClicked() { React("Head"); }
void StartScenePlayer::OnChestClicked() { React("Chest"); }
void StartScenePlayer::OnRightArmClicked() { React("RightHand"); }
void StartScenePlayer::OnLeftArmClicked() { React("LeftHand"); }
void StartScenePlayer::OnRightLegClicked() { React("RightLeg"); }
void StartScenePlayer::OnLeftLegClicked() { React("LeftLeg"); }

void StartScenePlayer::OnChairClicked() {
    // The chair wakes him and still bounces him.
    if (!Interactable()) Interactable(true);
    // React would stop at waking a drowsy boy, so he must be awake before this call.
    React("Chair");
}

void StartScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject*) {
    // A touch elsewhere on the screen does not wake him; that takes a touch on one of his parts or
    // the chair.
    if (!Interactable()) return;
    if (engine::Animator* animator = PlayerAnimator.Get()) LookAtFinger::Aim(*animator, destinationCoordinates, position);
    TraceLook();
    RestartIdleCountdown();
}

// The distance is taken from the last traced point, not the last touch, so small moves add up:
// steps of 0.04 in one direction write nothing at 0.04 and 0.08, then a line at 0.12.
void StartScenePlayer::TraceLook() {
    // One line per noticeable move of the look target, not one per frame of a held finger.
    if (glm::length(destinationCoordinates - tracedLook_) < LOOK_TRACE_STEP) return;
    tracedLook_ = destinationCoordinates;
    GetRuntime().GetTrace().Write("look_target", {{"x", destinationCoordinates.x}, {"y", destinationCoordinates.y}});
}

void StartScenePlayer::UpdateLook(float dt) {
    // Uses the animator unchecked, so call it only after a test like the one at the top of
    // OnUpdate.
    LookAtFinger::Step(*PlayerAnimator, lookCoordinates, destinationCoordinates, lookResetSpeed, dt);
}

void StartScenePlayer::PrepareCheerTurns() {
    if (cheerTurnsDone_ || GetRuntime().GetTime().TimeSinceStart() - startedAt_ < CHEER_TURNS_AFTER) return;
    const engine::Animator* animator = PlayerAnimator.Get();
    const engine::GameObject* turned = animator ? animator->Host().FindChild(CHEER_TURNED) : nullptr;
    // With no animator or no such child there is nothing to prepare, and the search is not
    // repeated.
    if (!turned) {
        cheerTurnsDone_ = true;
        return;
    }
    // The list is gathered anew on each call while cheerTurnsPrepared_ keeps the place in it, so
    // the parts must come in the same order every time.
    const std::vector<engine::SpriteRenderer*> parts = turned->GetComponentsInChildren<engine::SpriteRenderer>();
    // Parts already ready cost nothing: go on to the next that needs drawing.
    while (cheerTurnsPrepared_ < parts.size())
        if (parts[cheerTurnsPrepared_++]->PrepareTurned()) return;
    cheerTurnsDone_ = true;
}

void StartScenePlayer::OnUpdate() {
    const engine::Animator* animator = PlayerAnimator.Get();
    if (!animator || !animator->Enabled()) return;
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    PrepareCheerTurns();
    UpdateLook(dt);
    // A countdown runs while it is above zero, and -1 means it is off. This one goes first, so
    // when he drops off, the repeater check below already sees him drowsy in the same frame.
    if (uninteractableTimer > 0.0f) {
        uninteractableTimer -= dt;
        if (uninteractableTimer <= 0.0f) Interactable(false);
    }
    if (delayRepeater > 0.0f) {
        delayRepeater -= dt;
        if (delayRepeater <= 0.0f) {
            delayRepeater = -1.0f;
            // If he dropped off during the pause, the repeater stays off; waking him starts a new
            // pause.
            if (Interactable() && repeater && !repeater->IsStarted()) repeater->Enable();
        }
    }
    if (handDelay > 0.0f) {
        handDelay -= dt;
        if (handDelay <= 0.0f) {
            handDelay = -1.0f;
            if (!Interactable())
                if (HelperManager* helper = HelperManager::Instance(); helper && body) {
                    helper->ShowHelper(body->HostTransform());
                    GetRuntime().GetTrace().Write("helper_hand", {{"target", body->Host().Name()}});
                }
        }
    }
}

void StartScenePlayer::SetForceUninteractable() {
    const engine::Animator* animator = PlayerAnimator.Get();
    // A frozen boy is left as he is, and no routine is started.
    if (animator && animator->Enabled()) StartRoutine(ForceUninteractable());
}

engine::Routine StartScenePlayer::ForceUninteractable() {
    co_await engine::Seconds(FORCE_UNINTERACTABLE_DELAY);
    Interactable(false);
    // Clears touches still waiting, so that none of them can break into the "Work" animation.
    ResetAllTriggers();
    PlayAnim("Work");
}

void StartScenePlayer::TraceSound(const engine::AudioClip* clip) {
    if (clip) GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
}

void StartScenePlayer::PlayAudio(std::shared_ptr<engine::AudioClip> clip) {
    // The raw pointer picks the overload without the celebration check, so his own sounds pause
    // the repeater even then. It must be read before the clip is moved away below.
    DisableRepeaterTemporarily(clip.get(), 0.1f);
    TraceSound(clip.get());
    BasePlayer::PlayAudio(std::move(clip));
}

void StartScenePlayer::PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) {
    DisableRepeaterTemporarily(clip.get(), delay);
    TraceSound(clip.get());
    BasePlayer::PlayAudio(std::move(clip));
}

void StartScenePlayer::DisableRepeaterTemporarily(std::shared_ptr<engine::AudioClip> clip, float delay) {
    // Returning here leaves the repeater, the mouth and any running pause untouched.
    // celebrationEnds_ starts at -1, so this does not apply until a dialog has closed.
    if (GetRuntime().GetTime().TimeSinceStart() < celebrationEnds_) return;
    DisableRepeaterTemporarily(clip.get(), delay);
}

void StartScenePlayer::DisableRepeaterTemporarily(const engine::AudioClip* clip, float delay) {
    if (talkControl) talkControl->Enabled(false);
    if (!Interactable()) return;
    if (repeater && repeater->IsStarted()) repeater->Disable();
    // Replaces any pause already running. With the room's shortest pause of 0.2 s, a 0.9 s clip
    // and a delay of 0.1 give 1.0 s; a clip of 0.05 s gives 0.3 s, and no clip gives 0.2 s.
    delayRepeater = clip ? std::max(maxDelayRepeater, static_cast<float>(clip->Length())) + delay : maxDelayRepeater;
}

void StartScenePlayer::RegisterRepeater() {
    VoiceRepeater* r = repeater.Get();
    if (!r) return;
    // The handles are kept because they hold the subscriptions; UnRegisterRepeater ends them by
    // overwriting the array with empty ones.
    repeaterListeners_ = {
        r->RegisterStartListen(this, &StartScenePlayer::OnStartListen),
        r->RegisterListening(this, &StartScenePlayer::OnListening),
        r->RegisterStartTalking(this, &StartScenePlayer::OnStartTalking),
        r->RegisterEndTalking(this, &StartScenePlayer::OnEndTalking),
        r->RegisterTalking(this, &StartScenePlayer::OnTalking),
        r->RegisterTalkingLevelMute(this, &StartScenePlayer::OnTalkingLevelMute),
    };
}

void StartScenePlayer::UnRegisterRepeater() { repeaterListeners_ = {}; }

void StartScenePlayer::OnStartListen() {
    ResetAllTriggers();
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        // The old pose is cleared before the new one is set, so talking and listening are not both
        // on.
        animator->SetBool("IsTalking", false);
        animator->SetBool("IsListening", true);
    }
    RestartIdleCountdown();
}

void StartScenePlayer::OnStartTalking() {
    ResetAllTriggers();
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        animator->SetBool("IsListening", false);
        animator->SetBool("IsTalking", true);
    }
    RestartIdleCountdown();
    // The mouth control is on only while the repeater talks; OnEndTalking and the start of a pause
    // switch it off.
    if (talkControl) talkControl->Enabled(true);
}

void StartScenePlayer::OnEndTalking() {
    ResetAllTriggers();
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        animator->SetBool("IsTalking", false);
        animator->SetBool("IsListening", false);
    }
    RestartIdleCountdown();
    if (talkControl) talkControl->Enabled(false);
}
