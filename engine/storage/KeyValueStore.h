#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Event.h"
#include "engine/storage/ChangedRows.h"
#include "engine/storage/SavedPart.h"

namespace engine {

class Database;
enum class SaveOutcome;

/// Integers (64-bit), floats and texts by key. Writes stay in memory until a commit of the
/// database: Save(), or a wallet change, which carries them with it.
class KeyValueStore : public SavedPart {
public:
    explicit KeyValueStore(Database& database);
    ~KeyValueStore() override;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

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

    /// Commits every change not yet written, with the rest of the save; when busy or failed the
    /// changes are kept for the next try.
    SaveOutcome Commit();
    /// Commit(), true when written.
    bool Save();
    bool HasUnsavedChanges() const { return !rows_.Changed().empty(); }

    /// Raised at the start of every commit of the save, so writers that keep state in memory can put it in.
    Event<> Saving;
    /// Raised after every commit that wrote keys, and after every Save() that worked, with the
    /// number of keys written (0 when nothing had changed).
    Event<int> Saved;

    void BeforeCommit() override { Saving.Raise(); }
    bool HasChanges() const override { return HasUnsavedChanges(); }
    bool WriteChanges(Database& database) override;
    void ChangesWritten() override;
    void Remember() override { rows_.Remember(); }
    void TakeBack() override { rows_.TakeBack(); }
    void Forget() override { rows_.Forget(); }

private:
    // The index is the stored kind: 0 integer, 1 float, 2 text.
    using Value = std::variant<std::int64_t, float, std::string>;
    void Load();

    Database& database_;
    ChangedRows<Value> rows_;
    int lastWritten_ = 0;
};

}  // namespace engine
