#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Event.h"

namespace engine {

class Database;

/// Integers (64-bit), floats and texts by key. Writes stay in memory until Save(), which commits
/// them to the database in one transaction.
class KeyValueStore {
public:
    explicit KeyValueStore(Database& database);

    void SetInt(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    /// The stored value, or nothing when the key is missing or holds another kind. A stored
    /// integer beyond 32 bits reads as the nearest 32-bit value.
    std::optional<int> GetInt(const std::string& key) const;
    std::optional<std::int64_t> GetInt64(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    /// Writes whatever `from` holds, of any kind, under `to` as well; false when `from` is missing.
    bool CopyValue(const std::string& from, const std::string& to);

    /// Commits every change since the last save; false (changes kept for the next try) on failure.
    bool Save();
    bool HasUnsavedChanges() const { return !dirty_.empty(); }

    /// Raised at the start of every save, so writers that keep state in memory can put it in.
    Event<> Saving;
    /// Raised after every successful save with the number of keys written (0 when nothing had changed).
    Event<int> Saved;

private:
    // The index is the stored kind: 0 integer, 1 float, 2 text.
    using Value = std::variant<std::int64_t, float, std::string>;
    void Load();
    void Put(const std::string& key, Value value);

    Database& database_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
};

}  // namespace engine
