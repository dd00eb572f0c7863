#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Phrases of one language: key -> text with {0}, {1}… placeholders, read from a flat JSON object.
class PhraseTable {
public:
    /// False (and a log line) when the file is missing or is not a flat JSON object of texts.
    bool LoadFile(const std::filesystem::path& file);
    /// Same from JSON text; entries that are not texts are skipped.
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
