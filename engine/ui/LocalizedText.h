#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

/// A text that shows the phrase `key` of the current language with `{0}`, `{1}`… replaced by
/// `args`; follows language changes.
class LocalizedText : public Text {
public:
    std::string key;
    std::vector<std::string> args;

    /// Sets the phrase key and its arguments (what dialogs call to fill their texts).
    void SetParams(std::string phraseKey, std::vector<std::string> arguments = {});
    /// The text as it is shown now.
    const std::string& Translated();

protected:
    const std::string& Shown() override { return Translated(); }

private:
    std::string cachedKey_;
    std::vector<std::string> cachedArgs_;
    std::uint64_t cachedGeneration_ = ~std::uint64_t{0};
    std::string translated_;
};

}  // namespace engine
