#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class DispenserPanel;

/// One card of the prize dispenser: face down with a gentle bob until it is picked, then its
/// face with the amount fades in, full size on the card picked, half size on the others.
class DispenserButton : public engine::Component {
public:
    static constexpr float REVEAL_SECONDS = 0.75f;
    static constexpr float LOSER_FACE_SCALE = 0.5f;

    int value = 0;
    /// Shows `value`.
    engine::Ref<engine::Text> text;
    /// The card's face with its amount; see-through while the card is face down.
    engine::Ref<engine::CanvasGroup> rewardGroup;
    engine::Ref<engine::Button> btn;
    /// The dispenser the card belongs to.
    engine::Ref<DispenserPanel> panel;

    /// Deals the card face down with `amount` on its face, ready to be picked.
    void SetValue(int amount);
    /// Turns the card over: white figures at full size for the card picked, black at half
    /// size for the others.
    void Reveal(bool winner);
    /// The card's button.
    void OnClickHandle();
    bool IsIdling() const { return anim.IsActive(); }

protected:
    void OnDestroy() override { anim.Kill(); }

private:
    /// The idle bob.
    engine::Tween anim;
    void Idle(bool on);
};
