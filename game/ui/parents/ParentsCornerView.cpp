/*
 * Builds the parents' corner in code and wires it to ParentsCorner. Build lays out a backdrop and
 * a card, adds the component to their root, then creates eight rows. The small builders below each
 * make one piece and return it, so that Build can store the value texts in the component's Refs.
 * Those texts start empty and are filled by ParentsCorner::Refresh when the panel opens. Clicks
 * travel back as pointers to ParentsCorner methods.
 */
#include "game/ui/parents/ParentsCornerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"
#include "game/ui/parents/ParentsCorner.h"

namespace ParentsCornerView {

namespace {
const glm::vec4 CORNER_INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CORNER_BLUE{0.55f, 0.82f, 0.98f, 1.0f};
const glm::vec4 CORNER_ROW{0.93f, 0.9f, 0.84f, 1.0f};
const glm::vec4 CORNER_WARN{0.98f, 0.66f, 0.55f, 1.0f};
// Sizes and steps belong together. Rows 500 wide with centres at -265 and 265 leave 30 between the
// columns, and rows 96 high at a step of 106 leave 10 between neighbours. Widening a row or
// shortening the step eats into these gaps.
constexpr float CORNER_ROW_W = 500.0f;
constexpr float CORNER_ROW_H = 96.0f;
constexpr float CORNER_COLUMN_X = 265.0f;
constexpr float CORNER_FIRST_ROW_Y = 140.0f;
constexpr float CORNER_ROW_STEP = 106.0f;

using CornerAction = void (ParentsCorner::*)();

// Ties a button to a ParentsCorner method that takes no arguments, which is why the steppers use
// separate Down and Up methods. The Ref makes a click do nothing once the corner is gone.
void CornerClick(engine::Button& button, ParentsCorner& corner, CornerAction action) {
    engine::Ref<ParentsCorner> ref(&corner);
    button.onClick.Subscribe(&corner, [ref, action] {
        if (ParentsCorner* c = ref.Get()) (c->*action)();
    });
}

engine::LocalizedText& CornerPhrase(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                                    const char* key, float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, anchor, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = CORNER_INK;
        t.bold = true;
        // Translations of one key differ in length, so the text shrinks to stay inside its fixed
        // box.
        t.shrinkToFit = true;
    });
}

/// A rounded button with a text on it; the text is returned to show a value.
engine::Text& CornerPill(engine::GameObject& row, const char* name, glm::vec2 size, glm::vec2 offset, glm::vec4 color,
                         ParentsCorner& corner, CornerAction action) {
    engine::RectTransform& rect = UiBuild::Element(row, name, {1.0f, 0.5f}, size, offset);
    // A radius of half the height rounds the ends fully: 35 for the 70 by 70 stepper buttons,
    // which makes them circles, and 38 for the switch.
    engine::Image& face = UiBuild::Picture(rect.Host(), color, size.y / 2);
    face.outlineWidth = 4.0f;
    face.outlineColor = CORNER_INK;
    engine::Text& label = UiBuild::Label(UiBuild::Fill(rect.Host(), "Label").Host(), "", 36.0f, CORNER_INK);
    label.bold = true;
    CornerClick(rect.Host().AddComponent<engine::Button>(), corner, action);
    return label;
}

// The first four indices fill the left column from the top, the next four the right. Index 5 gives
// x = 265 and y = 140 - 1 * 106 = 34. An index of 8 or more would land on a row of the right
// column. `key` serves both as the element's name and as the phrase shown.
engine::GameObject& CornerRow(engine::GameObject& card, int index, const char* key) {
    const float x = index < 4 ? -CORNER_COLUMN_X : CORNER_COLUMN_X;
    const float y = CORNER_FIRST_ROW_Y - static_cast<float>(index % 4) * CORNER_ROW_STEP;
    engine::RectTransform& row = UiBuild::Element(card, key, {0.5f, 0.5f}, {CORNER_ROW_W, CORNER_ROW_H}, {x, y});
    UiBuild::Picture(row.Host(), CORNER_ROW, 30.0f);
    CornerPhrase(row.Host(), "Name", {0.0f, 0.5f}, {215, 80}, {20, 0}, key, 32.0f).alignment = engine::TextAnchor::MiddleLeft;
    return row.Host();
}

/// "−", the value, "+".
engine::Text& CornerStepper(engine::GameObject& row, ParentsCorner& corner, CornerAction down, CornerAction up) {
    // The x offsets count from the row's right edge, so minus at -190, the value at -95 and plus
    // at -20 read from left to right. The minus is the real minus sign, not a hyphen.
    CornerPill(row, "Down", {70, 70}, {-190, 0}, CORNER_BLUE, corner, down).text = "\u2212";
    CornerPill(row, "Up", {70, 70}, {-20, 0}, CORNER_BLUE, corner, up).text = "+";
    engine::RectTransform& value = UiBuild::Element(row, "Value", {1.0f, 0.5f}, {90, 70}, {-95, 0});
    engine::Text& text = UiBuild::Label(value.Host(), "", 34.0f, CORNER_INK);
    text.bold = true;
    return text;
}

// One wide button that shows its own value. The language row uses it too, where a press moves to
// the next choice instead of toggling.
engine::Text& CornerSwitch(engine::GameObject& row, ParentsCorner& corner, CornerAction toggle) {
    return CornerPill(row, "Switch", {240, 76}, {-20, 0}, CORNER_BLUE, corner, toggle);
}
}  // namespace

ParentsCorner& Build(engine::GameObject& panelCanvas, ParentalGate& gate) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "ParentsCorner");
    engine::Image& backdrop = UiBuild::Picture(root.Host(), {0.1f, 0.08f, 0.2f, 0.55f});
    engine::RectTransform& card = UiBuild::Element(root.Host(), "Card", {0.5f, 0.5f}, {1140, 640});
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 1.0f}, 48.0f).outlineWidth = 6.0f;
    // Closed before the panel sees it, so it does not count as opened.
    card.Host().SetActive(false);
    // Only the image is switched off. The root stays active, because the ParentsCorner component
    // lives on it and not on the card.
    backdrop.Enabled(false);
    // SetPanel hands Panel and image to the panel control, so both are set here, as the component
    // is added.
    ParentsCorner& corner = root.Host().AddComponent<ParentsCorner>([&](ParentsCorner& c) {
        c.Panel = &card.Host();
        c.image = &backdrop;
        c.gate = &gate;
    });
    CornerPhrase(card.Host(), "Title", {0.5f, 1.0f}, {700, 70}, {0, -35}, "Parents_Title", 50.0f);

    // The row's index decides its place, and the text that comes back is the one Refresh writes
    // to.
    corner.volumeValue = &CornerStepper(CornerRow(card.Host(), 0, "Parents_Volume"), corner, &ParentsCorner::VolumeDown, &ParentsCorner::VolumeUp);
    corner.musicValue = &CornerSwitch(CornerRow(card.Host(), 1, "Parents_Music"), corner, &ParentsCorner::ToggleMusic);
    corner.videosValue = &CornerStepper(CornerRow(card.Host(), 2, "Parents_Videos"), corner, &ParentsCorner::VideosDown, &ParentsCorner::VideosUp);
    corner.breaksValue = &CornerSwitch(CornerRow(card.Host(), 3, "Parents_Breaks"), corner, &ParentsCorner::ToggleBreaks);
    corner.remindersValue = &CornerSwitch(CornerRow(card.Host(), 4, "Parents_Reminders"), corner, &ParentsCorner::ToggleReminders);
    corner.languageValue = &CornerSwitch(CornerRow(card.Host(), 5, "Parents_Language"), corner, &ParentsCorner::NextLanguage);
    corner.kidLockValue = &CornerSwitch(CornerRow(card.Host(), 6, "Parents_KidLock"), corner, &ParentsCorner::ToggleKidLock);
    // This row has an action and no value, so it gets a round button and no text is kept for it.
    engine::Button& again =
        UiBuild::RoundButton(CornerRow(card.Host(), 7, "Parents_StartAgain"), "StartAgainButton", {1.0f, 0.5f}, 84, {-98, 0}, "art/ui/back.svg");
    // Coloured apart from the blue controls, as this is the one button here that can lead to
    // losing progress.
    if (engine::Image* face = again.Host().GetComponent<engine::Image>()) face->color = CORNER_WARN;
    CornerClick(again, corner, &ParentsCorner::AskStartAgain);

    // CornerPhrase makes its text bold; the note is small print, so that is undone.
    CornerPhrase(card.Host(), "DesktopNote", {0.5f, 0.0f}, {1040, 50}, {0, 42}, "Parents_DesktopNote", 26.0f).bold = false;
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 100, {-20, -20}, "art/ui/close.svg");
    CornerClick(close, corner, &ParentsCorner::ClosePanel);
    return corner;
}

}  // namespace ParentsCornerView
