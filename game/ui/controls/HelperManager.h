#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Singleton.h"

/// The helper hand: a pointing hand that shows the child where to tap (tapping in place) or
/// what to drag (moving from one point to another, over and over). Hidden at every scene load.
class HelperManager : public Singleton<HelperManager> {
public:
    static constexpr const char* HAND_ART = "art/ui/helper_hand.svg";
    /// Seconds of one move from start to end.
    static constexpr float MOVE_SECONDS = 1.0f;

    /// Fills the hand's new object (an interface element); the default is the hand picture,
    /// its fingertip as the pivot, with the tapping animation.
    std::function<void(engine::GameObject& hand)> handTemplate = DefaultHand;
    /// Default parent of the hand.
    engine::Ref<engine::RectTransform> panel;

    HelperManager() { Initialize(this); }

    /// The hand, made under `panel` on first use; nullptr without a panel.
    engine::RectTransform* HelperTransform();

    void HideHelper();
    /// The moving hand from `start` to `end` (interface elements, or scene objects seen by the
    /// main camera), under `parent` or else `panel`.
    void ShowHelper(engine::Transform& start, engine::Transform& end, engine::RectTransform* parent = nullptr);
    /// The tapping hand at `start`.
    void ShowHelper(engine::Transform& start, engine::RectTransform* parent = nullptr);

    static void DefaultHand(engine::GameObject& hand);

protected:
    void OnStart() override;

private:
    engine::ScopedSubscription anyScene_;

    /// Steps shared by both kinds: stop, show, reparent, full size. Returns the hand's parent.
    engine::RectTransform* Prepare(engine::RectTransform* parent);
    /// Where `target` appears, in the space of the hand's parent.
    static glm::vec3 PlaceOf(engine::Transform& target, const engine::RectTransform& parent);
    void SetTapping(bool tapping);

    engine::Ref<engine::RectTransform> helperTransform;
    engine::Tween move_;
};
