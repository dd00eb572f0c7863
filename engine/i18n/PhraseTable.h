#pragma once
#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Phrases of one language: key -> text with {0}, {1}… placeholders, read from a flat JSON object.
class PhraseTable {
public:
    /// Longer phrases are cut short (with a log line): no line on a child's screen needs more.
    static constexpr std::size_t MAX_PHRASE_BYTES = 1024;

    /// False when the document is not a JSON object; entries that are not texts are skipped.
    bool Load(const nlohmann::json& document);
    /// Same from JSON text.
    bool LoadJson(std::string_view json);
    void Set(std::string key, std::string text) { phrases_[std::move(key)] = std::move(text); }
    /// The phrase, or nullptr when the key is not in the table.
    const std::string* Find(std::string_view key) const;
    std::size_t Size() const { return phrases_.size(); }
    bool Empty() const { return phrases_.empty(); }

private:
    std::map<std::string, std::string, std::less<>> phrases_;
};

}  // namespace engine
