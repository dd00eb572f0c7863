/*
 * Builds the whole ladder screen in code, from the card down to each step, and hands the pieces to
 * one LevelLadderPanel. Build() makes the card, then the scrolling ladder, then the gifts box, and
 * the two middle builders return small structs of references so that Build() can wire them into
 * the panel. The card is switched off before the panel component is added, and that order must
 * stay. Clicks reach the step buttons and the panel through OnClick(), which guards against a
 * target that is gone.
 */
#include "game/progress/LevelLadderView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelUnlockButton.h"
#include "game/ui/UiBuild.h"

namespace LevelLadderView {

namespace {
constexpr glm::vec2 CARD{1040, 660};
// The widths share out the card: an inset of 30, this view's 560, a gap of 20, the gifts box's 400
// and another inset of 30 make 1040. Widening one part means narrowing another.
constexpr glm::vec2 VIEW{560, 600};
constexpr glm::vec2 STEP{150, 96};
/// Vertical distance between two steps.
constexpr float RISE = 150.0f;
/// Steps swing this far left and right of the middle, like a path up a hill.
constexpr float SWING = 120.0f;
// BuildGifts() lays these out three to a row, so a larger count adds rows downwards and needs a
// taller box.
constexpr int GIFT_SLOTS = 6;
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CREAM{1.0f, 0.97f, 0.9f, 1.0f};

// Runs a member function of `target` on each click. The handler holds a Ref instead of the bare
// reference and checks it at click time, so a click after the target is gone does nothing.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// Takes a phrase key, not finished text; callers keep the returned component when the phrase has
// to be changed later, as with the gifts headline.
engine::LocalizedText& Phrase(engine::GameObject& element, const char* key, float size) {
    return element.AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = size;
        t.color = INK;
        t.bold = true;
    });
}

// One rise for each step plus two step heights of margin: 150 * 30 + 96 * 2 = 4692. Step() and
// BuildLadder() both use it, so the steps and the scrolled content stay in agreement when STEPS or
// RISE changes.
float ContentHeight() { return RISE * static_cast<float>(STEPS) + STEP.y * 2.0f; }

/// Step k (level k + 1), placed from the content's centre as the figure's walk expects.
LevelUnlockButton& Step(engine::GameObject& content, int k) {
    // Even steps go left and odd ones right, and every second pair swings only 0.4 as far. Steps 0
    // to 3 land at -120, 120, -48 and 48, then the pattern repeats.
    const float x = (k % 2 == 0 ? -SWING : SWING) * ((k / 2) % 2 == 0 ? 1.0f : 0.4f);
    // Heights count up from the bottom edge, half the content below its centre: step 0 is at -2346
    // + 96 = -2250 and step 29 at -2250 + 150 * 29 = 2100.
    const float y = -ContentHeight() * 0.5f + STEP.y + RISE * static_cast<float>(k);
    engine::RectTransform& rect = UiBuild::Element(content, "Level" + std::to_string(k + 1), {0.5f, 0.5f}, STEP, {x, y});
    engine::RectTransform& glow = UiBuild::Element(rect.Host(), "Highlight", {0.5f, 0.5f}, STEP * 1.35f);
    engine::Image& highlight = UiBuild::Picture(glow.Host(), {1, 1, 1, 1}, 0.0f, "art/ladder/glow.svg");
    highlight.preserveAspect = false;
    engine::RectTransform& face = UiBuild::Element(rect.Host(), "State", {0.5f, 0.5f}, STEP);
    engine::Image& state = UiBuild::Picture(face.Host(), {1, 1, 1, 1}, 0.0f, "art/ladder/step_locked.svg");
    state.preserveAspect = false;
    engine::RectTransform& number = UiBuild::Element(rect.Host(), "Number", {0.5f, 0.5f}, {110, 60}, {0, -4});
    engine::Text& text = UiBuild::Label(number.Host(), std::to_string(k + 1), 40.0f, INK);
    engine::RectTransform& badge = UiBuild::Element(rect.Host(), "Bonus", {0.5f, 0.5f}, {70, 70}, {STEP.x * 0.5f + 24, 10});
    engine::Image& bonus = UiBuild::Picture(badge.Host(), {1, 1, 1, 1}, 0.0f, "");
    engine::Button& click = rect.Host().AddComponent<engine::Button>();
    // The pictures and the number are children of the step, made beforehand so that the button can
    // be given them here. The panel changes a step's look through these links, so a new part of a
    // step has to be linked here too.
    LevelUnlockButton& button = rect.Host().AddComponent<LevelUnlockButton>([&](LevelUnlockButton& b) {
        b.bonusSprite = &bonus;
        b.currentSprite = &state;
        b.highLightSprite = &highlight;
        b.levelText = &text;
    });
    OnClick(click, button, &LevelUnlockButton::OnClickHandle);
    return button;
}

// References into the built tree, which owns the objects. Build() turns them into the panel's
// Refs.
struct Ladder {
    engine::ScrollRect& scroll;
    engine::GameObject& content;
    engine::RectTransform& figure;
};

// The steps are created in rising order, level 1 first, which is the order the panel's button list
// promises. The figure shares their parent and centre anchor, so a step's position can serve as
// the figure's without conversion.
Ladder BuildLadder(engine::GameObject& card) {
    engine::RectTransform& view = UiBuild::Element(card, "Ladder", {0.0f, 0.5f}, VIEW, {30, 0});
    UiBuild::Picture(view.Host(), {0.62f, 0.86f, 0.99f, 1.0f}, 36.0f);
    view.Host().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = UiBuild::Element(view.Host(), "Steps", {0.5f, 0.0f}, {VIEW.x, ContentHeight()});
    for (int k = 0; k < STEPS; ++k) Step(content.Host(), k);
    engine::RectTransform& figure = UiBuild::Element(content.Host(), "Figure", {0.5f, 0.5f}, {90, 110});
    UiBuild::Picture(figure.Host(), {1, 1, 1, 1}, 0.0f, "art/ladder/figure.svg");
    engine::ScrollRect& scroll = view.Host().AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = &content;
        s.horizontal = false;
        s.movementType = engine::ScrollRect::MovementType::Clamped;
    });
    return {scroll, content.Host(), figure};
}

// The slots are already Refs because the panel keeps the whole list; Build() moves it out, which
// leaves this struct's list empty.
struct Gifts {
    engine::GameObject& box;
    engine::LocalizedText& title;
    std::vector<engine::Ref<engine::Image>> slots;
};

// Makes the box with its headline and empty picture slots; what they show is filled in later by
// the panel.
Gifts BuildGifts(engine::GameObject& card) {
    engine::RectTransform& box = UiBuild::Element(card, "Gifts", {1.0f, 0.5f}, {400, 420}, {-30, -60});
    UiBuild::Picture(box.Host(), {1.0f, 0.88f, 0.6f, 1.0f}, 36.0f).outlineWidth = 5.0f;
    engine::RectTransform& heading = UiBuild::Element(box.Host(), "Title", {0.5f, 1.0f}, {360, 80}, {0, -20});
    engine::LocalizedText& title = Phrase(heading.Host(), "Ladder_GiftsOfLevel", 36.0f);
    std::vector<engine::Ref<engine::Image>> slots;
    for (int s = 0; s < GIFT_SLOTS; ++s) {
        // Column is s % 3 and row is s / 3: slot 4 is in column 1 of row 1, at x = -120 + 120 = 0
        // and y = 10 - 130 = -120.
        const glm::vec2 at{-120.0f + 120.0f * static_cast<float>(s % 3), 10.0f - 130.0f * static_cast<float>(s / 3)};
        engine::RectTransform& slot = UiBuild::Element(box.Host(), "Gift" + std::to_string(s + 1), {0.5f, 0.5f}, {104, 104}, at);
        slots.emplace_back(&UiBuild::Picture(slot.Host(), {1, 1, 1, 1}, 0.0f, ""));
    }
    // Hidden until there are gifts to show, independently of the card, so opening the ladder does
    // not bring up an empty box.
    box.Host().SetActive(false);
    return {box.Host(), title, std::move(slots)};
}
}  // namespace

LevelLadderPanel& Build(engine::GameObject& panelCanvas) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "LevelLadderPanel");
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Card", {0.5f, 0.5f}, CARD);
    UiBuild::Picture(card.Host(), CREAM, 48.0f).outlineWidth = 6.0f;
    // Left of the close button (110 wide, 20 in from the corner), with room for its touch margin.
    engine::RectTransform& heading = UiBuild::Element(card.Host(), "Title", {1.0f, 1.0f}, {360, 90}, {-160, -40});
    Phrase(heading.Host(), "Ladder_Title", 52.0f);
    const Ladder ladder = BuildLadder(card.Host());
    Gifts gifts = BuildGifts(card.Host());
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 110, {-20, -20}, "art/ui/close.svg");
    // Closed before the panel sees it, so it does not count as opened.
    card.Host().SetActive(false);
    // The panel sits on the root, not on the card, so switching the card off leaves the panel's
    // own object active. The callback captures locals by reference and moves the slots out, so it
    // has to run once, within this call.
    LevelLadderPanel& panel = root.Host().AddComponent<LevelLadderPanel>([&](LevelLadderPanel& p) {
        p.Panel = &card.Host();
        p.buttonsParent = &ladder.content;
        p.playerObj = &ladder.figure;
        p.scrollRect = &ladder.scroll;
        p.giftsPanel = &gifts.box;
        p.giftsTitle = &gifts.title;
        p.giftSlots = std::move(gifts.slots);
        p.currentLevelSprite = "art/ladder/step_current.svg";
        p.levelCompletedSprite = "art/ladder/step_done.svg";
        p.lockedLevelSprite = "art/ladder/step_locked.svg";
        p.giftsSprite = {"art/ladder/gift_red.svg", "art/ladder/gift_blue.svg", "art/ladder/gift_green.svg"};
        p.birthdaySprite = "art/ladder/birthday.svg";
    });
    OnClick(close, panel, &LevelLadderPanel::ClosePanel);
    return panel;
}

}  // namespace LevelLadderView
