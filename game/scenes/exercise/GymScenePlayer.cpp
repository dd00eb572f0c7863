/*
 * Turns the slider's speed into animation pace, sound volume and progress. The speed has no field
 * of its own: SetSpeed writes it to the animator of the current machine and CurrentSpeed reads it
 * back, while speed_ is only the subscription to the slider.
 */
#include "game/scenes/exercise/GymScenePlayer.h"

#include "game/scenes/exercise/GymEquipment.h"

void GymScenePlayer::OnStart() {
    BasePlayer::OnStart();
    if (engine::AudioSource* sound = PlayerSounds.Get()) {
        sound->Loop(true);
        sound->Volume(0.0f);
        sound->Play();
    }
    if (GymSlider* slider = Slider.Get()) speed_ = slider->speed.Listen(this, &GymScenePlayer::SetSpeed);
}

void GymScenePlayer::OnDestroy() {
    BasePlayer::OnDestroy();
    speed_ = {};
}

// Passes the frame's share of a whole fill, which UpdateFillValue scales by the speed: at 1 it
// takes SECONDS_TO_FILL, at 0.5 twice as long, at 0 nothing is added.
void GymScenePlayer::OnUpdate() { UpdateFillValue(static_cast<float>(GetRuntime().GetTime().DeltaTime()) / SECONDS_TO_FILL, true); }

void GymScenePlayer::UpdateFillValue(float val, bool percBased) { BasePlayer::UpdateFillValue(val * CurrentSpeed(), percBased); }

float GymScenePlayer::CurrentSpeed() const {
    const engine::Animator* animator = PlayerAnimator.Get();
    return animator ? animator->GetFloat(SPEED) : 0.0f;
}

void GymScenePlayer::PlayEquipment(engine::GameObject& figure) {
    if (GymSlider* slider = Slider.Get()) slider->Hide();
    // Picking the machine already in use only hides the slider; his speed and the sound go on.
    if (&figure == equipment_.Get()) return;
    if (engine::GameObject* old = equipment_.Get()) old->SetActive(false);
    equipment_ = &figure;
    PlayerAnimator = figure.GetComponentInChildren<engine::Animator>(true);
    figure.SetActive(true);
    const GymEquipment* machine = figure.GetComponent<GymEquipment>();
    if (engine::AudioSource* sound = PlayerSounds.Get(); sound && machine && machine->sound) {
        sound->Clip(machine->sound);
        sound->Play();
    }
    // The slider went to 0 while the old machine was in use: the new one must not start
    // at whatever speed it was left at.
    SetSpeed(0.0f);
}

void GymScenePlayer::SetSpeed(float speed) {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetFloat(SPEED, speed);
    if (engine::AudioSource* sound = PlayerSounds.Get()) sound->Volume(speed);
}
