/*
 * Reads the promotion file's text into checked entries plus a list of problems, without touching
 * assets or scenes. Parse walks the list and ReadText checks one field at a time.
 */
#include "game/ads/promotions/PromoData.h"

#include <nlohmann/json.hpp>

namespace {
// Paths and references are short; a longer one is damage.
constexpr std::size_t MAX_TEXT = 512;

// A missing optional field passes and leaves `into` empty, but one that is present must be sound:
// an empty titleKey drops the whole entry.
bool ReadText(const nlohmann::json& entry, const char* key, bool required, std::string& into, std::string& why) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) why = std::string("has no '") + key + "'";
        return !required;
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty() || it->get_ref<const std::string&>().size() > MAX_TEXT) {
        why = std::string("'") + key + "' is not a short text";
        return false;
    }
    into = it->get<std::string>();
    return true;
}
}  // namespace

PromoJsonDatas PromoJsonDatas::Parse(std::string_view text) {
    PromoJsonDatas file;
    // Exceptions are off, so broken JSON yields a discarded value that fails the is_object test
    // below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("promoJsonDatas") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        file.problems.push_back("not an object with a 'promoJsonDatas' list");
        return file;
    }
    std::size_t index = 0;
    for (const nlohmann::json& entry : *list) {
        // The limit counts accepted entries, not those read, so bad ones use up no room.
        if (file.promoJsonDatas.size() == MAX_ENTRIES) {
            file.problems.push_back("more than " + std::to_string(MAX_ENTRIES) + " entries; the rest are left out");
            break;
        }
        // Numbered from 0 over good and bad entries alike, so the number matches the place in the
        // file.
        const std::string where = "entry " + std::to_string(index++);
        if (!entry.is_object()) {
            file.problems.push_back(where + " is not an object");
            continue;
        }
        PromoJsonData data;
        std::string why;
        // Evaluation stops at the first bad field, whose reason is left in `why`.
        if (ReadText(entry, "marketUrlPath", true, data.marketUrlPath, why) &&
            ReadText(entry, "panelSpritePath", true, data.panelSpritePath, why) && ReadText(entry, "titleKey", false, data.titleKey, why))
            file.promoJsonDatas.push_back(std::move(data));
        else
            file.problems.push_back(where + " " + why);
    }
    return file;
}
