/*
 * Plays the chosen pose or massage and answers the finger. PlaySelectedActivity sets isMassage,
 * the height and the animation trigger; isMassage then decides whether a tool dragged over him
 * counts as a stroke. Strokes switch the animator's Relaxing and Tickling flags on, and lifting
 * the finger switches them off, unless he was looking, in which case just the look ends.
 */
#include "game/scenes/exercise/YogaScenePlayer.h"

#include "engine/render/SpriteRenderer.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/InputHelper.h"
#include "game/foundation/providers/IMusic.h"
#include "game/scenes/common/ScreenArea.h"
#include "game/scenes/exercise/Massage.h"

void YogaScenePlayer::PlayBGM() {
    if (IMusic* music = GetRuntime().Get<IMusic>()) music->PlayYoga(MUSIC_VOLUME);
}

void YogaScenePlayer::OnUpdate() {
    ReportActivityFrame(SECONDS_TO_FILL);
    ActivityScenePlayer::OnUpdate();
}

void YogaScenePlayer::PlayAnim(const std::string& anim) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (animator && !animator->IsName(anim)) animator->SetTrigger(anim);
}

void YogaScenePlayer::PlaySelectedActivity() {
    NonConsumableObject* item = SelectedObj();
    VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
    if (!item || !shop || !shop->CheckIfSameCollection(item)) return;
    // An item not yet bought leaves here before the flag, height or animation change, so he
    // carries on with what he was doing.
    if (!item->IsPurchased()) {
        shop->CheckForPriceAndInitPurchase(item, ShowDialog::Yes);
        return;
    }
    shop->SetWobbleEffect(false);
    if (dynamic_cast<Massage*>(item)) {
        // He is lying down already, even if this is a different tool: he relaxes without a new
        // trigger or move.
        if (isMassage) {
            OnRelaxing();
            shop->PutAway();
            return;
        }
        isMassage = true;
        PlaceAt(massasgePos);
    } else {
        isMassage = false;
        PlaceAt(exerciesPos);
    }
    PlayAnim(item->PurchasedID());
    // The shop would hide him on the mat: it goes away, its slot brings it back.
    shop->PutAway();
}

void YogaScenePlayer::PlaceAt(float height) { HostTransform().LocalPosition({0.0f, height, 0.0f}); }

void YogaScenePlayer::OnTickling() {
    engine::Animator* animator = PlayerAnimator.Get();
    // The flag stays on until the finger lifts, so repeated touches in one stroke start the giggle
    // once.
    if (!animator || animator->GetBool("Tickling")) return;
    animator->SetBool("Tickling", true);
    if (!giggleClip) return;
    GetRuntime().GetTrace().Write("sound_played", {{"clip", giggleClip->Name()}, {"player", Host().Name()}});
    PlayAudio(giggleClip);
}

void YogaScenePlayer::OnRelaxing() {
    if (engine::Animator* animator = PlayerAnimator.Get()) animator->SetBool("Relaxing", true);
}

bool YogaScenePlayer::OverHim(glm::vec3 position) const {
    // Tests each part's screen rectangle, so an empty corner of one counts as him too.
    for (const engine::SpriteRenderer* part : Host().GetComponentsInChildren<engine::SpriteRenderer>())
        if (ScreenArea::Contains(InputHelper::CalculateSelectionRect(part->Bounds()), {position.x, position.y})) return true;
    return false;
}

void YogaScenePlayer::OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) {
    // The tool stroked over him during the massage soothes or tickles him.
    if (const auto* tool = dynamic_cast<const Massage*>(dragged)) {
        if (isMassage && OverHim(position)) tool->tickles ? OnTickling() : OnRelaxing();
        // A dragged tool does not turn his eyes, even when it is off him or no massage is on.
        return;
    }
    if (IsPlayingIdle() || IsLooking()) LookAt(position);
}

void YogaScenePlayer::OnScreenTouchUp(glm::vec3) {
    engine::Animator* animator = PlayerAnimator.Get();
    if (!animator) return;
    if (IsLooking()) {
        animator->SetBool("IsLooking", false);
        return;
    }
    animator->SetBool("Relaxing", false);
    animator->SetBool("Tickling", false);
}
