/*
 * Switches a button between its plain text and its localized phrase without keeping any state:
 * each call finds the labels afresh among the button's children. SetText and SetPhrase go through
 * Show first, then write and light one label and switch off the other. A null button is ignored,
 * and a missing label is skipped.
 */
#include "game/economy/showcase/ShowcaseButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"

namespace ShowcaseButtons {

namespace {
engine::Text* PlainLabel(engine::Button& button) {
    // LocalizedText is itself a Text, so a search for Text alone could return the phrase label;
    // the cast passes over it.
    for (engine::Text* text : button.Host().GetComponentsInChildren<engine::Text>(true))
        if (!dynamic_cast<engine::LocalizedText*>(text)) return text;
    return nullptr;
}

engine::LocalizedText* PhraseLabel(engine::Button& button) { return button.Host().GetComponentInChildren<engine::LocalizedText>(true); }

void Show(engine::Button& button, bool enabled) {
    button.Host().SetActive(true);
    button.Interactable(enabled);
}
}  // namespace

void SetText(engine::Button* button, const std::string& text, bool enabled) {
    if (!button) return;
    Show(*button, enabled);
    if (engine::Text* label = PlainLabel(*button)) {
        label->SetText(text);
        label->Host().SetActive(true);
    }
    if (engine::LocalizedText* phrase = PhraseLabel(*button)) phrase->Host().SetActive(false);
}

void SetPhrase(engine::Button* button, const std::string& phraseKey, bool enabled) {
    if (!button) return;
    Show(*button, enabled);
    if (engine::LocalizedText* phrase = PhraseLabel(*button)) {
        phrase->SetParams(phraseKey);
        phrase->Host().SetActive(true);
    }
    if (engine::Text* label = PlainLabel(*button)) label->Host().SetActive(false);
}

void Hide(engine::Button* button) {
    if (button) button->Host().SetActive(false);
}

}  // namespace ShowcaseButtons
