#include "engine/i18n/PhraseTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool PhraseTable::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("i18n", "no phrase file " + file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadJson(text.str())) {
        Log::Error("i18n", "phrase file is not a JSON object of texts: " + file.string());
        return false;
    }
    return true;
}

bool PhraseTable::LoadJson(std::string_view json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return false;
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) phrases_[key] = value.get<std::string>();
    return true;
}

const std::string* PhraseTable::Find(std::string_view key) const {
    auto it = phrases_.find(key);
    return it == phrases_.end() ? nullptr : &it->second;
}

}  // namespace engine
