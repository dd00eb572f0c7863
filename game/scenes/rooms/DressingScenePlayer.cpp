/*
 * Turns state names and animation events into sound, particles and a bottle put away in time.
 * Garment and PerfumeSpray ask for "Twirl" and "Spray" through PlayAnim; "Puff" sets off the
 * effects and "SprayDone" brings him back to idle.
 */
#include "game/scenes/rooms/DressingScenePlayer.h"

#include "game/ui/controls/StatusButton.h"

void DressingScenePlayer::SetEventProgress() {
    if (StatusButton* status = StatusButton::Instance()) status->AttachActivity(nullptr);
}

void DressingScenePlayer::PlayAnim(const std::string& name) {
    ActivityScenePlayer::PlayAnim(name);
    if (name == "Twirl" && twirlClip) {
        GetRuntime().GetTrace().Write("sound_played", {{"clip", twirlClip->Name()}, {"player", Host().Name()}});
        PlayAudio(twirlClip);
    }
    // PerfumeSpray calls Show just before it asks for "Spray", so hiding the items here would undo
    // that.
    if (name == "Spray") return;
    if (BaseItemCollection* spray = sprayCollection.Get()) spray->HideAllItems(nullptr);
}

void DressingScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject*) { LookAt(position); }

void DressingScenePlayer::OnScreenTouchUp(glm::vec3) {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
}

bool DressingScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int>) {
    if (name == "Puff") {
        if (engine::AudioSource* puff = sprayPuff.Get()) {
            GetRuntime().GetTrace().Write("sound_played", {{"clip", "spray"}, {"player", Host().Name()}});
            puff->Play();
        }
        if (engine::ParticleSystem* p = scent.Get()) p->Play(true);
        return true;
    }
    if (name == "SprayDone") {
        // Going through PlayAnim also puts the bottle away, as "Idle" is not "Spray".
        PlayAnim("Idle");
        return true;
    }
    return false;
}
