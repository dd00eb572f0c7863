/*
 * Switches one card between its two states: dealt, with a hidden face and a running bob, and
 * turned over, with the bob ended and the face fading in. A tap is only passed on to the panel,
 * which decides when each card is revealed.
 */
#include "game/economy/rewards/DispenserButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/rewards/DispenserPanel.h"

namespace {
constexpr float BOB_SCALE = 1.05f;
constexpr float BOB_SECONDS = 0.6f;
const glm::vec4 WINNER_INK{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 LOSER_INK{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void DispenserButton::SetValue(int amount) {
    value = amount;
    if (engine::Text* figures = text.Get()) figures->SetText(std::to_string(amount));
    if (engine::CanvasGroup* face = rewardGroup.Get()) face->Alpha(0.0f);
    if (engine::Button* button = btn.Get()) {
        // Both switches are needed: the panel turns Enabled off on a pick, Reveal turns
        // Interactable off.
        button->Enabled(true);
        button->Interactable(true);
    }
    Idle(true);
}

void DispenserButton::Reveal(bool winner) {
    if (engine::Button* button = btn.Get()) button->Interactable(false);
    Idle(false);
    if (engine::Text* figures = text.Get()) figures->color = winner ? WINNER_INK : LOSER_INK;
    engine::CanvasGroup* face = rewardGroup.Get();
    if (!face) return;
    face->HostTransform().LocalScale(glm::vec3{winner ? 1.0f : LOSER_FACE_SCALE});
    engine::Tween::Fade(*face, 1.0f, REVEAL_SECONDS);
}

void DispenserButton::OnClickHandle() {
    if (DispenserPanel* dispenser = panel.Get()) dispenser->SelectedButton(this);
}

void DispenserButton::Idle(bool on) {
    // Ended before the scale is reset, or the old bob would go on changing it; the next bob then
    // starts from full size.
    anim.Kill();
    engine::Transform& card = HostTransform();
    card.LocalScale(glm::vec3{1.0f});
    if (on)
        anim = engine::Tween::Scale(card, BOB_SCALE, BOB_SECONDS).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}
