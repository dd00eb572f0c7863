#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Event.h"

namespace engine {

class Database;

/// Integers, floats and texts by key. Writes stay in memory until Save(), which commits them
/// to the database in one transaction.
class KeyValueStore {
public:
    explicit KeyValueStore(Database& database);

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    /// The stored value, or nothing when the key is missing or holds another kind.
    std::optional<int> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    /// Commits every change since the last save; false (changes kept for the next try) on failure.
    bool Save();
    bool HasUnsavedChanges() const { return !dirty_.empty(); }

    /// Raised after a successful save with the number of keys written.
    Event<int> Saved;

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Put(const std::string& key, Value value);

    Database& database_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
};

}  // namespace engine
