#pragma once
#include <concepts>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/i18n/PhraseTable.h"

namespace engine {

class Assets;

/// The phrase table of the current language (assets/i18n/<lang>.json), with English behind it:
/// a missing language file or a key missing in it falls back to English; a key missing
/// everywhere shows as the key itself (logged once).
class Localization {
public:
    /// `language` empty takes the LANG environment variable, then "en"; one that is not a
    /// language code is refused (a log line) for "en".
    Localization(const Assets& assets, std::string language);

    /// The current runtime's table; nullptr when none is installed.
    static Localization* Find();

    const std::string& Language() const { return language_; }
    /// Loads another language; texts on screen follow.
    void SetLanguage(std::string language);
    /// Changes whenever the phrases change (LocalizedText refreshes on it).
    std::uint64_t Generation() const { return generation_; }

    /// The phrase of `key` with {i} replaced by args[i].
    std::string Translate(std::string_view key, const std::vector<std::string>& args = {}) const;
    bool HasKey(std::string_view key) const;
    /// Adds or replaces a phrase of the current language (tests, late content).
    void SetPhrase(std::string key, std::string text);

    /// "es_ES.UTF-8" -> "es"; "C", "POSIX" or empty -> "".
    static std::string LanguageFromLocale(std::string_view locale);
    /// "es", "pt-BR", "ast": two or three small letters, then maybe a dash and 2 to 8 letters or
    /// digits. Nothing else may name a phrase file.
    static bool IsLanguageCode(std::string_view code);
    /// Replaces {0}, {1}… in `pattern`; unknown indices stay as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

private:
    static std::string Admitted(std::string language);
    void Load();
    void LoadTable(const std::string& path, PhraseTable& table) const;

    const Assets& assets_;
    std::string language_;
    PhraseTable phrases_;
    PhraseTable english_;
    std::uint64_t generation_ = 1;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

/// Text form of a phrase argument.
inline std::string PhraseArg(std::string value) { return value; }
inline std::string PhraseArg(std::string_view value) { return std::string(value); }
inline std::string PhraseArg(const char* value) { return value ? value : ""; }
template <class T>
    requires std::integral<T>
std::string PhraseArg(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else return std::to_string(value);
}
std::string PhraseArg(double value);
inline std::string PhraseArg(float value) { return PhraseArg(static_cast<double>(value)); }

/// The phrase of `key` in the current language with its arguments, e.g.
/// Translate("Dialog_CollectCoinsAmount", 25). Without a table installed, the key itself.
std::string TranslateArgs(std::string_view key, const std::vector<std::string>& args);
template <class... A>
std::string Translate(std::string_view key, const A&... args) {
    return TranslateArgs(key, std::vector<std::string>{PhraseArg(args)...});
}

}  // namespace engine
