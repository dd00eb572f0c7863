/*
 * Translates lazily and keeps the result until the language table's generation, the key or the
 * arguments change. Comparing with stored copies also catches direct writes to the public fields.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/i18n/Localization.h"

namespace engine {

void LocalizedText::SetParams(std::string phraseKey, std::vector<std::string> arguments) {
    key = std::move(phraseKey);
    args = std::move(arguments);
}

const std::string& LocalizedText::Translated() {
    const Localization* table = Localization::Find();
    const std::uint64_t generation = table ? table->Generation() : 0;
    if (generation != cachedGeneration_ || key != cachedKey_ || args != cachedArgs_) {
        cachedGeneration_ = generation;
        cachedKey_ = key;
        cachedArgs_ = args;
        translated_ = key.empty() ? std::string() : TranslateArgs(key, args);
        // Copied into the base class's field, so code reading text sees the translated phrase.
        text = translated_;
    }
    return translated_;
}

}  // namespace engine
