/*
 * Plays the boy's part at the party. A tap merely fires the "Celebration" trigger; confetti, horn
 * and cheer follow when the animation sends its "PlayConfettiBlast" event, so their timing lives
 * in the animation. Touches elsewhere on the screen turn his look, and lifting the finger ends it.
 */
#include "game/scenes/birthday/BirthdayScenePlayer.h"

#include "game/scenes/birthday/BirthdaySceneInput.h"
#include "game/ui/flow/MySceneManager.h"

void BirthdayScenePlayer::OnBabyClick() {
    engine::Animator* animator = PlayerAnimator.Get();
    // Without an animator the tap ends before the trace, so a "character_trigger" entry is written
    // just when the trigger was set.
    if (!animator) return;
    animator->ResetTrigger("Celebration");
    animator->SetTrigger("Celebration");
    GetRuntime().GetTrace().Write("character_trigger", {{"trigger", "Celebration"}, {"player", Host().Name()}});
}

void BirthdayScenePlayer::PlayConfettiBlast() {
    if (engine::ParticleSystem* confetti = ps.Get()) confetti->Play(true);
    if (engine::AudioSource* h = horn.Get()) h->Play();
    // The cheer can be missing without silencing the burst: confetti and horn have started
    // already.
    if (cheerClip) {
        GetRuntime().GetTrace().Write("sound_played", {{"clip", cheerClip->Name()}, {"player", Host().Name()}});
        PlayAudio(cheerClip);
    }
}

void BirthdayScenePlayer::StartScene() {
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}

void BirthdayScenePlayer::SetBackPress() { Host().AddComponent<BirthdaySceneInput>(); }

void BirthdayScenePlayer::PlayBGM() {
    // Silent, not stopped: the next scene's music starts as it does after any scene.
    if (IMusic* music = GetRuntime().Get<IMusic>()) music->PlayBGM(0.0f);
}

void BirthdayScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject*) { LookAt(position); }

void BirthdayScenePlayer::OnScreenTouchUp(glm::vec3) {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
}

bool BirthdayScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int>) {
    // False reports that the event was not handled here.
    if (name != "PlayConfettiBlast") return false;
    PlayConfettiBlast();
    return true;
}
