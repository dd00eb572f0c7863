/*
 * Builds the gate's whole screen in code and wires it to the ParentalGate component. The texts and
 * panel come first, so the gate can be given references to them; the keypad comes after, because
 * it stores its boxes and keys in the gate and its clicks call back into it. The gate, its voice
 * and the KidLock sit on the canvas, while only the panel below it is switched on and off, so
 * hiding the question leaves those components active.
 */
#include "game/ui/gate/ParentalGateView.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateVoice.h"
#include "game/ui/parents/KidLock.h"

namespace ParentalGateView {

namespace {
// Ink is shared by the texts, the digits and the tile outlines.
const glm::vec4 GATE_INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 GATE_KEY_FACE{0.55f, 0.82f, 0.98f, 1.0f};
const glm::vec4 GATE_BOX_FACE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec2 GATE_CARD{940, 700};
// The top row of keys; the second lies one key and a gap below.
constexpr float GATE_TOP_ROW_Y = -50.0f;
constexpr float GATE_BOX = 96.0f;
constexpr float GATE_BOXES_Y = 80.0f;

engine::LocalizedText& Phrase(engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 offset, const char* key,
                              float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, {0.5f, 0.5f}, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = GATE_INK;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

template <class M>
void OnClick(engine::Button& button, ParentalGate& gate, M action) {
    // The handler holds a Ref rather than the bare reference and looks the gate up at each click,
    // doing nothing when that gives null.
    engine::Ref<ParentalGate> ref(&gate);
    button.onClick.Subscribe(&gate, [ref, action] {
        if (ParentalGate* g = ref.Get()) action(*g);
    });
}

/// A rounded tile with a big digit on it.
engine::Text& Tile(engine::GameObject& parent, const std::string& name, float size, glm::vec2 offset, glm::vec4 face, float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, {0.5f, 0.5f}, {size, size}, offset);
    engine::Image& picture = UiBuild::Picture(rect.Host(), face, size * 0.22f);
    picture.outlineWidth = 5.0f;
    picture.outlineColor = GATE_INK;
    // Returns the label, not the tile; the tile is the label's parent, which BuildKeypad relies
    // on.
    return UiBuild::Label(UiBuild::Fill(rect.Host(), "Label").Host(), "", fontSize, GATE_INK);
}

void BuildKeypad(engine::GameObject& card, ParentalGate& gate) {
    engine::GameObject& keypad = UiBuild::Fill(card, "Keypad").Host();
    gate.keypad = &keypad;
    for (int i = 0; i < ParentalGate::DIGITS_ASKED; ++i) {
        // Centres the row on the card: boxes 0, 1 and 2 get -1, 0 and 1 times the box width plus
        // the gap.
        const float x = (static_cast<float>(i) - (ParentalGate::DIGITS_ASKED - 1) / 2.0f) * (GATE_BOX + KEY_GAP);
        gate.enteredBoxes[i] = &Tile(keypad, "Entered" + std::to_string(i), GATE_BOX, {x, GATE_BOXES_Y}, GATE_BOX_FACE, 60.0f);
    }
    for (int digit = 0; digit < ParentalGate::KEYS; ++digit) {
        engine::Text& label = Tile(keypad, "Key" + std::to_string(digit), KEY, KeyOffset(digit), GATE_KEY_FACE, 84.0f);
        label.text = std::to_string(digit);
        // Climbs from the label to its tile, so the button belongs to the coloured face and not to
        // the text on it.
        engine::Button& key = label.Host().transform.Parent()->Owner().AddComponent<engine::Button>();
        // Indexed by digit, not by place on the keypad; KeyOffset alone decides where the key
        // appears.
        gate.keys[digit] = &key;
        // The digit is captured by value, as the loop variable is gone when a key is tapped.
        OnClick(key, gate, [digit](ParentalGate& g) { g.Press(digit); });
    }
}
}  // namespace

glm::vec2 KeyOffset(int digit) {
    const auto& order = ParentalGate::KEYPAD_ORDER;
    // Finds the digit's place in reading order: 7 is at place 6, and 0 comes last at place 9. A
    // digit outside the list would get place 10, past the last key, so pass only 0 to 9.
    const int place = static_cast<int>(std::distance(order.begin(), std::find(order.begin(), order.end(), digit)));
    const int column = place % KEYS_PER_ROW, row = place / KEYS_PER_ROW;
    const float step = KEY + KEY_GAP;
    // Subtracting half of the row's last column index centres the row on x = 0; each further row
    // lies one step lower.
    return {(static_cast<float>(column) - (KEYS_PER_ROW - 1) / 2.0f) * step, GATE_TOP_ROW_Y - static_cast<float>(row) * step};
}

ParentalGate& Build(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "ParentalGateCanvas", SORTING_ORDER);
    engine::GameObject& panel = UiBuild::Fill(canvas, "ParentalGate").Host();
    UiBuild::Picture(panel, {0.1f, 0.08f, 0.2f, 0.8f});
    engine::RectTransform& card = UiBuild::Element(panel, "Card", {0.5f, 0.5f}, GATE_CARD);
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 1.0f}, 48.0f).outlineWidth = 6.0f;
    Phrase(card.Host(), "Title", {600, 76}, {0, 290}, "Gate_Title", 54.0f);
    // Two lines: a long address goes under the words that lead to it.
    engine::LocalizedText& leadsTo = Phrase(card.Host(), "Destination", {660, 60}, {0, 220}, "Gate_ToParents", 28.0f);
    leadsTo.bold = false;
    // The phrase has no digit words yet; PutQuestion supplies them, and the destination's real
    // line, before the gate is shown.
    engine::LocalizedText& question = Phrase(card.Host(), "Question", {860, 64}, {0, 158}, "Gate_TapDigits", 52.0f);
    // Lies over the keys, whose top row is at -50. That works because Show turns on either the
    // keypad or this message.
    engine::LocalizedText& wait = Phrase(card.Host(), "Wait", {800, 240}, {0, -60}, "Gate_Locked", 52.0f);

    ParentalGate& gate = canvas.AddComponent<ParentalGate>([&](ParentalGate& g) {
        g.panel = &panel;
        g.question = &question;
        g.destination = &leadsTo;
        g.waitMessage = &wait.Host();
    });
    BuildKeypad(card.Host(), gate);
    // Anchored to the card's top right corner and moved 22 units inward on both axes.
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 100, {-22, -22}, "art/ui/close.svg");
    OnClick(close, gate, [](ParentalGate& g) { g.Close(); });
    canvas.AddComponent<ParentalGateVoice>([&](ParentalGateVoice& v) { v.gate = &gate; });
    canvas.AddComponent<KidLock>([&](KidLock& k) { k.gate = &gate; });
    // Keeps the canvas through scene loads, so the lock and the count of wrong answers carry over
    // from one scene to the next.
    scene.GetRuntime().GetScenes().DontDestroyOnLoad(canvas);
    return gate;
}

}  // namespace ParentalGateView
