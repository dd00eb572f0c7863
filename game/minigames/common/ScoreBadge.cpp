/*
 * Lays out the score pill from fixed sizes and hands back its digits, the one part the game has to
 * update.
 */
#include "game/minigames/common/ScoreBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"

namespace ScoreBadge {

namespace {
constexpr glm::vec4 BADGE_INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 BADGE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

engine::Text& Build(engine::GameObject& canvas) {
    engine::RectTransform& pill = UiBuild::Element(canvas, "Score", {1.0f, 1.0f}, {230.0f, 96.0f}, {-30.0f, -30.0f});
    // The rounding of 48 is half the height of 96, so the ends are half circles.
    engine::Image& back = UiBuild::Picture(pill.Host(), BADGE_WHITE, 48.0f);
    back.raycastTarget = false;
    back.outlineWidth = 5.0f;
    back.outlineColor = BADGE_INK;
    UiBuild::ArtElement(pill.Host(), "Coin", COIN_ART, {0.0f, 0.5f}, {76.0f, 76.0f}, {10.0f, 0.0f});
    // The coin ends at 10 + 76 = 86; the count runs from 90 to 220, inside the pill's 230.
    engine::RectTransform& count = UiBuild::Element(pill.Host(), "Count", {0.0f, 0.5f}, {130.0f, 70.0f}, {90.0f, 0.0f});
    engine::Text& digits = UiBuild::Label(count.Host(), "0", 50.0f, BADGE_INK);
    digits.raycastTarget = false;
    digits.shrinkToFit = true;
    return digits;
}

}  // namespace ScoreBadge
