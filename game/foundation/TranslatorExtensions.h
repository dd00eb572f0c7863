#pragma once
#include <string>
#include <vector>

#include "game/foundation/PhraseBuilder.h"

namespace engine {
class LocalizedText;
}

/// How every localised text with arguments is filled.
class TranslatorExtensions {
public:
    /// Sets the phrase key of `textArgs` to `phase`, then its arguments to `values`; the text
    /// then shows that phrase of the current language with the arguments in its placeholders.
    /// A missing text component is skipped.
    static void SetParams(engine::LocalizedText* textArgs, const std::string& phase, const std::vector<std::string>& values);
    static void SetParams(engine::LocalizedText* textArgs, const std::string& phase, const std::vector<PhraseArg>& values);
    /// The phrase and arguments of `text`.
    static void SetParams(engine::LocalizedText* textArgs, const PhraseBuilder& text);
};
