/*
 * Fills a key-to-text map from JSON, capping each text's length on the way in, and looks texts up
 * by key.
 */
#include "engine/i18n/PhraseTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"

namespace engine {

bool PhraseTable::LoadJson(std::string_view json) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // Load returns false.
    return Load(nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false));
}

bool PhraseTable::Load(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    // Adds to what the table already holds; a key loaded again replaces its text.
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) continue;
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > MAX_PHRASE_BYTES)
            Log::Warning("i18n", "phrase '" + key + "' is longer than " + std::to_string(MAX_PHRASE_BYTES) + " bytes; cut short");
        phrases_[key] = std::string(TruncateUtf8(text, MAX_PHRASE_BYTES));
    }
    return true;
}

const std::string* PhraseTable::Find(std::string_view key) const {
    auto it = phrases_.find(key);
    return it == phrases_.end() ? nullptr : &it->second;
}

}  // namespace engine
