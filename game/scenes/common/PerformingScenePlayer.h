#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Ref.h"
#include "game/economy/NonConsumableObject.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/common/ActivityScenePlayer.h"
#include "game/scenes/common/PerformedItem.h"

/// Base of the scenes where the boy performs the item chosen in the shop (a dance, a lesson)
/// as an animation named by its id, his eyes on the child's finger. An item not owned is
/// offered for coins; the one already running is not restarted. Each performance ends with
/// the animation event OnAnimationComplete, which fills the activity by
/// 1 / ActivitiesToComplete.
template <class T>
class PerformingScenePlayer : public ActivityScenePlayer<T>, public engine::AnimationEventReceiver {
public:
    static constexpr const char* COMPLETE_EVENT = "OnAnimationComplete";

    /// The item last given by SetActivity.
    engine::Ref<NonConsumableObject> selectedObj;

    NonConsumableObject* SelectedObj() const { return selectedObj.Get(); }
    void SetActivity(NonConsumableObject* item) { selectedObj = item; }

    /// Nothing for an item of another shelf than the one shown; buys an item not owned; plays an owned one.
    void PlaySelectedActivity() {
        VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
        NonConsumableObject* item = selectedObj.Get();
        if (!showcase || !item || !showcase->CheckIfSameCollection(item)) return;
        if (!item->IsPurchased()) return showcase->CheckForPriceAndInitPurchase(item, ShowDialog::Yes);
        showcase->SetWobbleEffect(false);
        PlayAnim(item->PurchasedID());
    }

    /// Sets the trigger `name` unless he is in that state already; a started performance
    /// brings its sound.
    void PlayAnim(const std::string& name) override {
        engine::Animator* animator = this->PlayerAnimator.Get();
        if (!animator || animator->IsName(name)) return;
        animator->SetTrigger(name);
        auto* item = dynamic_cast<PerformedItem*>(selectedObj.Get());
        if (!item || item->PurchasedID() != name || !item->sound) return;
        this->GetRuntime().GetTrace().Write("sound_played", {{"clip", item->sound->Name()}, {"player", this->Host().Name()}});
        this->PlayAudio(item->sound);
    }

    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override {
        (void)dragged;
        this->LookAt(position);
    }
    void OnScreenTouchUp(glm::vec3 position) override {
        (void)position;
        if (engine::Animator* animator = this->PlayerAnimator.Get()) animator->SetBool("IsLooking", false);
    }

    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override {
        (void)arg;
        if (name != COMPLETE_EVENT) return false;
        this->OnAnimationComplete();
        return true;
    }
};
