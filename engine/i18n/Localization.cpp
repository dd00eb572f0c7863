/*
 * Turns phrase keys into text for the chosen language, with English as the second choice and the
 * key itself as the last. A language name passes Admitted before Load builds file paths from it;
 * Load then replaces both tables and raises generation_, which lets holders of translated text
 * notice the change. Translate looks in phrases_, then english_, and hands the result to Format
 * for its arguments. The free TranslateArgs reaches the same path through the current runtime's
 * instance.
 */
#include "engine/i18n/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Localization::Localization(const Assets& assets, std::string language) : assets_(assets) {
    if (language.empty()) {
        const char* env = std::getenv("LANG");
        language = LanguageFromLocale(env ? env : "");
    }
    language_ = Admitted(std::move(language));
    Load();
}

// Compares plain ASCII ranges, so the C locale has no influence. "pt-BR" stops at the dash with i
// = 2 and leaves "BR" as the region; "es_ES" fails at the underscore. Slashes and dots are refused
// too, which keeps a code from leading out of the i18n folder.
bool Localization::IsLanguageCode(std::string_view code) {
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto alnum = [&](char c) { return lower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::size_t i = 0;
    while (i < code.size() && lower(code[i])) ++i;
    if (i < 2 || i > 3) return false;
    if (i == code.size()) return true;
    if (code[i] != '-') return false;
    const std::string_view region = code.substr(i + 1);
    return region.size() >= 2 && region.size() <= 8 && std::all_of(region.begin(), region.end(), alnum);
}

std::string Localization::Admitted(std::string language) {
    if (language.empty()) return "en";
    if (IsLanguageCode(language)) return language;
    Log::Warning("i18n", "'" + language + "' is not a language code; showing English");
    return "en";
}

Localization* Localization::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Get<Localization>() : nullptr;
}

void Localization::SetLanguage(std::string language) {
    language_ = Admitted(std::move(language));
    Load();
}

// When the language is English, phrases_ stays empty and lookups fall through to english_. Both
// tables start afresh, so phrases added by SetPhrase are dropped here.
void Localization::Load() {
    english_ = PhraseTable();
    phrases_ = PhraseTable();
    const std::string englishPath = "i18n/en.json";
    if (!assets_.Exists(englishPath)) Log::Warning("i18n", "no English phrase table");
    else LoadTable(englishPath, english_);
    if (language_ != "en") {
        const std::string path = "i18n/" + language_ + ".json";
        if (!assets_.Exists(path)) Log::Info("i18n", "no phrases for '" + language_ + "', showing English");
        else LoadTable(path, phrases_);
    }
    // A key missing in the previous language may be logged again for this one.
    reportedMissing_.clear();
    ++generation_;
}

// Logs only a document that was read but is not an object; when ReadJson gives nothing, the table
// is left untouched without a message here.
void Localization::LoadTable(const std::string& path, PhraseTable& table) const {
    const std::optional<nlohmann::json> document = assets_.ReadJson(path);
    if (document && !table.Load(*document)) Log::Error("i18n", "phrase file is not a JSON object of texts: " + path);
}

bool Localization::HasKey(std::string_view key) const { return phrases_.Find(key) || english_.Find(key); }

void Localization::SetPhrase(std::string key, std::string text) {
    (language_ == "en" ? english_ : phrases_).Set(std::move(key), std::move(text));
    ++generation_;
}

std::string Localization::Translate(std::string_view key, const std::vector<std::string>& args) const {
    const std::string* phrase = phrases_.Find(key);
    if (!phrase) phrase = english_.Find(key);
    if (!phrase) {
        // insert reports true only for a key not yet in the set, so a text translated every frame
        // logs once.
        if (reportedMissing_.insert(std::string(key)).second)
            Log::Warning("i18n", "no phrase for key '" + std::string(key) + "'");
        return Format(key, args);
    }
    return Format(*phrase, args);
}

// Keeps the leading letters in lower case: "C.UTF-8" stops at the dot, gives "c" and so "". The
// length is not checked here; Admitted does that later.
std::string Localization::LanguageFromLocale(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (lang == "c" || lang == "posix") return "";
    return lang;
}

// Makes one pass and never rescans inserted text, so an argument that itself contains "{1}" is
// shown as written. "{0} of {1}" with "3" and "10" gives "3 of 10".
std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])))
                index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
            // Needs at least one digit, a closing brace and an existing argument; otherwise just
            // the opening brace is copied and the scan goes on behind it, which leaves "{}" or
            // "{7" intact.
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

// %g keeps six significant digits and drops trailing zeros: 3.0 gives "3", 2.50 gives "2.5",
// 1234567 gives "1.23457e+06".
std::string PhraseArg(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string TranslateArgs(std::string_view key, const std::vector<std::string>& args) {
    if (const Localization* table = Localization::Find()) return table->Translate(key, args);
    return Localization::Format(key, args);
}

}  // namespace engine
