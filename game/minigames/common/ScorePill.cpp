/*
 * Builds one pill from a Desc and returns its number's text; a game can set several side by side
 * by giving each its own fromRight.
 */
#include "game/minigames/common/ScorePill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"

namespace ScorePill {

namespace {
constexpr glm::vec4 PILL_INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec2 PILL_SIZE{230.0f, 96.0f};
}  // namespace

engine::Text& Build(engine::GameObject& canvas, const Desc& desc) {
    // Negative because the offset runs leftwards from the right edge. A pill at 30 ends at 30 +
    // 230 = 260, so a neighbour at 280 leaves a gap of 20.
    engine::RectTransform& pill = UiBuild::Element(canvas, desc.name, {1.0f, 1.0f}, PILL_SIZE, {-desc.fromRight, -30.0f});
    engine::Image& face = UiBuild::Picture(pill.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, PILL_SIZE.y * 0.5f);
    face.raycastTarget = false;
    face.outlineWidth = 5.0f;
    face.outlineColor = PILL_INK;
    if (engine::Image* icon = UiBuild::ArtElement(pill.Host(), "Icon", desc.icon, {0.0f, 0.5f}, {76.0f, 76.0f}, {10.0f, 0.0f})) {
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    }
    engine::RectTransform& count = UiBuild::Element(pill.Host(), "Count", {0.0f, 0.5f}, {130.0f, 70.0f}, {90.0f, 0.0f});
    engine::Text& text = UiBuild::Label(count.Host(), desc.text, 50.0f, PILL_INK);
    text.raycastTarget = false;
    text.shrinkToFit = true;
    return text;
}

}  // namespace ScorePill
