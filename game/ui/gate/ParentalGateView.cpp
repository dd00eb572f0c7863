#include "game/ui/gate/ParentalGateView.h"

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
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
constexpr float CHOICE = 150.0f;
constexpr float GAP = 40.0f;

engine::LocalizedText& Phrase(engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 offset, const char* key,
                              float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, {0.5f, 0.5f}, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

template <class M>
void OnClick(engine::Button& button, ParentalGate& gate, M action) {
    engine::Ref<ParentalGate> ref(&gate);
    button.onClick.Subscribe(&gate, [ref, action] {
        if (ParentalGate* g = ref.Get()) action(*g);
    });
}
}  // namespace

ParentalGate& Build(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "ParentalGateCanvas", SORTING_ORDER);
    engine::GameObject& panel = UiBuild::Fill(canvas, "ParentalGate").Host();
    UiBuild::Picture(panel, {0.1f, 0.08f, 0.2f, 0.8f});
    engine::RectTransform& card = UiBuild::Element(panel, "Card", {0.5f, 0.5f}, {900, 580});
    UiBuild::Picture(card.Host(), {1.0f, 0.97f, 0.9f, 1.0f}, 48.0f).outlineWidth = 6.0f;
    Phrase(card.Host(), "Title", {620, 80}, {0, 210}, "Gate_Title", 56.0f);
    Phrase(card.Host(), "Hint", {800, 90}, {0, 130}, "Gate_Hint", 30.0f).bold = false;
    engine::LocalizedText& question = Phrase(card.Host(), "Question", {800, 90}, {0, 40}, "Gate_Tap11", 56.0f);

    ParentalGate& gate = canvas.AddComponent<ParentalGate>([&](ParentalGate& g) {
        g.panel = &panel;
        g.question = &question;
    });
    const float left = -(ParentalGate::CHOICES - 1) * (CHOICE + GAP) / 2.0f;
    for (int i = 0; i < ParentalGate::CHOICES; ++i) {
        engine::RectTransform& rect = UiBuild::Element(card.Host(), "Choice" + std::to_string(i), {0.5f, 0.5f}, {CHOICE, CHOICE},
                                                       {left + i * (CHOICE + GAP), -130});
        engine::Image& face = UiBuild::Picture(rect.Host(), {0.55f, 0.82f, 0.98f, 1.0f}, CHOICE * 0.5f);
        face.outlineWidth = 5.0f;
        face.outlineColor = INK;
        engine::Text& label = UiBuild::Label(UiBuild::Fill(rect.Host(), "Label").Host(), "", 64.0f, INK);
        engine::Button& button = rect.Host().AddComponent<engine::Button>();
        gate.choices[i] = &button;
        gate.choiceLabels[i] = &label;
        OnClick(button, gate, [i](ParentalGate& g) { g.Choose(i); });
    }
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 110, {-20, -20}, "art/ui/close.svg");
    OnClick(close, gate, [](ParentalGate& g) { g.Close(); });
    canvas.AddComponent<ParentalGateVoice>([&](ParentalGateVoice& v) { v.gate = &gate; });
    canvas.AddComponent<KidLock>([&](KidLock& k) { k.gate = &gate; });
    scene.GetRuntime().GetScenes().DontDestroyOnLoad(canvas);
    return gate;
}

}  // namespace ParentalGateView
