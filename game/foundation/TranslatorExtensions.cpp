/*
 * Reduces phrase arguments to strings and hands them to a localised text; the overloads all end in
 * the string version, whose null check therefore covers them.
 */
#include "game/foundation/TranslatorExtensions.h"

#include "engine/ui/LocalizedText.h"

void TranslatorExtensions::SetParams(engine::LocalizedText* textArgs, const std::string& phase, const std::vector<std::string>& values) {
    if (!textArgs) return;
    textArgs->SetParams(phase, values);
}

void TranslatorExtensions::SetParams(engine::LocalizedText* textArgs, const std::string& phase, const std::vector<PhraseArg>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    // The order of `values` is kept, so each argument keeps its index.
    for (const PhraseArg& v : values) texts.push_back(v.Text());
    SetParams(textArgs, phase, texts);
}

void TranslatorExtensions::SetParams(engine::LocalizedText* textArgs, const PhraseBuilder& text) {
    SetParams(textArgs, text.phrase, text.args);
}
