/*
 * Runs the feeding: a FoodItem dragged near the mouth opens it, and at the mouth it is eaten.
 * Touch events arrive through ActivityScenePlayer; Feed works out the distance in look
 * coordinates, then eats, sets how far the mouth opens through the animator, or has him say he is
 * full. Progress goes to EnergyProgress, and the FoodStatus parameter is refreshed at start and
 * after each report. From OnCreate to OnDestroy the object is offered to the runtime as
 * IEatingScenePlayer.
 */
#include "game/scenes/eating/EatingScenePlayer.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/InputHelper.h"
#include "game/scenes/common/ScreenArea.h"
#include "game/scenes/eating/FoodItem.h"
#include "game/ui/controls/StatusButton.h"

void EatingScenePlayer::OnCreate() {
    ActivityScenePlayer::OnCreate();
    GetRuntime().Provide<IEatingScenePlayer>(*this);
}

void EatingScenePlayer::OnDestroy() {
    ActivityScenePlayer::OnDestroy();
    GetRuntime().Withdraw<IEatingScenePlayer>(*this);
}

void EatingScenePlayer::SetEventProgress() {
    baseProgress = EnergyProgress::Instance();
    if (StatusButton* status = StatusButton::Instance()) status->AttachActivity(baseProgress.Get());
}

void EatingScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    ShowFoodStatus();
}

void EatingScenePlayer::UpdateFillValue(float val, bool percBased) {
    ActivityScenePlayer::UpdateFillValue(val, percBased);
    ShowFoodStatus();
}

void EatingScenePlayer::ShowFoodStatus() {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetFloat("FoodStatus", 1.0f - GetRemainingValue());
}

void EatingScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) {
    if (auto* piece = dynamic_cast<FoodItem*>(dragged)) Feed(*piece, position);
}

void EatingScenePlayer::Feed(FoodItem& piece, glm::vec3 position) {
    engine::Animator* animator = PlayerAnimator.Get();
    const engine::SpriteRenderer* box = mouthTransform.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!animator || !box || !camera) return;
    // Has to come before the distance is taken, because aiming writes the touch point into
    // destinationCoordinates, the same space the mouth is converted to.
    LookAt(position);
    const engine::Box bounds = box->Bounds();
    const glm::vec2 mouth = InputHelper::GetCoordinatesInThroughScreenPoint(camera->WorldToScreenPoint(bounds.center));
    distanceToMouth = glm::distance(destinationCoordinates, mouth);
    const bool atMouth = ScreenArea::Contains(InputHelper::CalculateSelectionRect(bounds), {position.x, position.y});
    if (atMouth && !IsFull()) {
        Eat(piece);
        return;
    }
    const bool near = atMouth || distanceToMouth < openMouthDistanceThreshold;
    animator->SetBool("Open", near);
    // Grows from 0 near the threshold to 1 at the mouth: half the threshold away gives 0.5, which
    // EatingFace turns into a wanted opening of 0.3 + 0.7 x 0.5 = 0.65.
    if (near) animator->SetFloat("FoodDistance", atMouth ? 1.0f : 1.0f - distanceToMouth / openMouthDistanceThreshold);
    if (atMouth) SayFull();
}

void EatingScenePlayer::Eat(FoodItem& piece) {
    // While a panel pauses the scene the report is dropped, and then the piece stays his.
    if (ReportsPaused()) return;
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        animator->SetTrigger("Eat");
        animator->SetBool("Open", false);
    }
    UpdateFillValue(piece.fillVal, false);
    if (EatingFace* f = face.Get()) f->Chew();
    PlayBite(piece.crunchy ? crunchClip : munchClip, 0.0f);
    PlayBite(gulpClip, 0.7f);
    // Held back by 1.1, just past the 1.0 second that Chew lasts, so he speaks once the munching
    // is over.
    Say(yumClip, 1.1f);
    piece.OnUse();
    ShowFoodStatus();
}

// Feed calls this every frame that food is held at his mouth while he is full; the flag limits the
// clip to one playing per touch, and lifting the finger clears it.
void EatingScenePlayer::SayFull() {
    if (saidFull_) return;
    saidFull_ = true;
    Say(fullClip, 0.0f);
}

void EatingScenePlayer::OnScreenTouchUp(glm::vec3) {
    saidFull_ = false;
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        animator->SetBool("Open", false);
        animator->SetBool("IsLooking", false);
    }
}

void EatingScenePlayer::PlayBite(const std::shared_ptr<engine::AudioClip>& clip, float delay) {
    engine::AudioSource* sounds = biteSounds.Get();
    if (!clip || !sounds) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    sounds->Clip(clip);
    sounds->PlayDelayed(delay);
}

void EatingScenePlayer::Say(const std::shared_ptr<engine::AudioClip>& clip, float delay) {
    if (!clip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    PlayAudio(clip, delay);
}
