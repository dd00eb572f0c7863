/*
 * Turns the dragged brush or mouthwash into animator parameters, cleaning progress and sounds.
 * While something is dragged, OnScreenTouchDown passes it to Brush or Rinse; Brush feeds
 * UpdateFillValue, which brings teeth, foam and blob in line with what remains. The animator's
 * parameters are the link to the face, and an animation event comes back to start the splash.
 */
#include "game/scenes/brushing/BrushingScenePlayer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/foundation/InputHelper.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/Mouthwash.h"
#include "game/scenes/common/ScreenArea.h"

void BrushingScenePlayer::OnStart() {
    ActivityScenePlayer::OnStart();
    ShowCleanness();
    IncreaseBubbleSize(GetRemainingValue());
    // Teeth that are already clean at the start count as cheered for, so the cheer needs brushing
    // that finishes the job.
    cheered_ = GetRemainingValue() <= 0.0f;
}

void BrushingScenePlayer::UpdateFillValue(float val, bool percBased) {
    // The base goes first, because everything below reads the remaining value it updates.
    ActivityScenePlayer::UpdateFillValue(val, percBased);
    ShowCleanness();
    IncreaseBubbleSize(val);
    BrushObject* brush = BrushObject::SelectedObject();
    if (GetRemainingValue() > 0.0f) {
        if (brush) brush->ExpandGlueBubble();
        return;
    }
    if (brush) brush->ApplyPaste({});
    // Clean teeth: no fleck of foam is left on his lips, whatever size the growing foam had.
    SetBubbleSize(0.0f);
    if (!cheered_) {
        cheered_ = true;
        PlayOwn(cleanClip);
    }
}

void BrushingScenePlayer::ShowCleanness() {
    if (engine::SpriteRenderer* teeth = bodyRenderer.Get()) teeth->material.SetFloat(BLEND, 1.0f - GetRemainingValue());
}

void BrushingScenePlayer::IncreaseBubbleSize(float val) {
    // The scale wraps to keep the foam bubbling: 0.95 + 0.1 gives 0.05. A first call with 1 on
    // foam at 0 leaves it at 0.
    for (const engine::Ref<engine::GameObject>& foam : foams)
        if (engine::GameObject* f = foam.Get()) f->transform.LocalScale(glm::vec3(std::fmod(f->transform.LocalScale().x + val, 1.0f)));
}

void BrushingScenePlayer::SetBubbleSize(float val) {
    for (const engine::Ref<engine::GameObject>& foam : foams)
        if (engine::GameObject* f = foam.Get()) f->transform.LocalScale(glm::vec3(val));
}

void BrushingScenePlayer::PlayMouthwashParticleSytem() {
    if (engine::ParticleSystem* splash = mouthwashParticleSystem.Get()) splash->Play(true);
    SetBubbleSize(0.0f);
    PlayOwn(spitClip);
}

void BrushingScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) {
    if (!dragged) return;
    LookAt(position);
    // Brush adds one frame's time per call, so it relies on being called every frame of the drag.
    // isBeingUsed limits a bottle to one rinse until it is let go.
    if (const auto* brush = dynamic_cast<const BrushObject*>(dragged)) Brush(*brush);
    else if (auto* mouthwash = dynamic_cast<Mouthwash*>(dragged); mouthwash && !mouthwash->isBeingUsed) Rinse(*mouthwash, position);
}

void BrushingScenePlayer::Brush(const BrushObject& brush) {
    engine::Animator* animator = PlayerAnimator.Get();
    const engine::SpriteRenderer* box = teethBox.Get();
    const engine::GameObject* head = brush.pastePos.Get();
    if (!animator || !box || !head) return;
    const engine::Box bounds = box->Bounds();
    const glm::vec3 p = head->transform.Position();
    const float d = glm::distance(glm::vec2(p), glm::vec2(bounds.center));
    if (InputHelper::BoundsContainPos(bounds, p)) {
        animator->SetBool("Brushing", true);
        const float width = bounds.Size().x;
        // 0 at the left edge, 1 at the right: 1.5 into a box 2 wide gives 0.75. A box without
        // width counts as the middle.
        animator->SetFloat("PastePos", width > 0.0f ? (p.x - bounds.Min().x) / width : 0.5f);
        UpdateFillValue(FrameTime() / SECONDS_TO_FILL, true);
        return;
    }
    animator->SetBool("Brushing", false);
    const bool near = d < openMouthDistanceThreshold;
    animator->SetBool("Open", near);
    // At the default threshold of 2, a brush 0.5 away gives 0.75, so the value rises as the brush
    // comes nearer.
    if (near) animator->SetFloat("Distance", 1.0f - d / openMouthDistanceThreshold);
}

void BrushingScenePlayer::Rinse(Mouthwash& mouthwash, glm::vec3 position) {
    const engine::SpriteRenderer* box = teethBox.Get();
    engine::Animator* animator = PlayerAnimator.Get();
    if (!box || !animator) return;
    const SelectionRect mouth = InputHelper::CalculateSelectionRect(box->Bounds());
    // Tests the point 50 pixels below the touch, in screen space.
    if (!ScreenArea::Contains(mouth, {position.x, position.y - MOUTHWASH_REACH})) return;
    animator->SetTrigger("Mouthwash");
    mouthwash.OnUse();
    PlayOwn(gargleClip);
}

void BrushingScenePlayer::OnScreenTouchUp(glm::vec3) {
    if (engine::Animator* animator = PlayerAnimator.Get()) {
        animator->SetBool("Open", false);
        animator->SetBool("IsLooking", false);
        animator->SetBool("Brushing", false);
    }
}

void BrushingScenePlayer::PlayOwn(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", Host().Name()}});
    PlayAudio(clip);
}

bool BrushingScenePlayer::OnAnimationEvent(std::string_view name, std::optional<int>) {
    // Must match the event's name in the animation letter for letter; other names are reported as
    // not handled.
    if (name != "PlayMouthwashParticleSytem") return false;
    PlayMouthwashParticleSytem();
    return true;
}
