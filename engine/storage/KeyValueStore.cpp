/*
 * Keeps keyed values in a map and mirrors them to the kv table. Load fills the map at
 * construction, and the getters read only the map. Put and DeleteKey note each changed key in
 * dirty_, and Save writes just those: a dirty key still in the map is inserted or replaced, one
 * that is gone from it is deleted. dirty_ is cleared only after the commit, so a failed save can
 * simply be tried again.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace engine {

// The table is created here as well, because a database opened straight in memory has not been
// through MendSaveSchema.
KeyValueStore::KeyValueStore(Database& database) : database_(database) {
    database_.Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    Load();
}

void KeyValueStore::Load() {
    Statement select(database_, "SELECT key, value FROM kv");
    if (!select.Ok()) return;
    sqlite3_stmt* row = select.Get();
    while (sqlite3_step(row) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (!key) continue;
        // What SQLite holds decides the kind: a hand-edited row whose kind column disagrees
        // is read as what it is, and the reader that expected another kind says so.
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: values_[key] = static_cast<std::int64_t>(sqlite3_column_int64(row, 1)); break;
            // Floats are stored widened to 64 bits, so narrowing one written by Save gives the
            // same value back.
            case SQLITE_FLOAT: values_[key] = static_cast<float>(sqlite3_column_double(row, 1)); break;
            case SQLITE_TEXT: values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 1))); break;
            default: Log::Warning("save", std::string("skipping stored key without a readable value: ") + key);
        }
    }
}

void KeyValueStore::Put(const std::string& key, Value value) {
    // Rewriting the same value is no change: nothing to commit.
    auto it = values_.find(key);
    // Values of different kinds are never equal, so putting the float 1 over the integer 1 counts
    // as a change and is written.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, std::int64_t value) { Put(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void KeyValueStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

// Converts nothing: a stored integer 3 asked for as a float gives nothing, just like a missing
// key.
template <class T>
static std::optional<T> Read(const std::map<std::string, std::variant<std::int64_t, float, std::string>>& values,
                             const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<int> KeyValueStore::GetInt(const std::string& key) const {
    const std::optional<std::int64_t> value = GetInt64(key);
    if (!value) return std::nullopt;
    // Clamping keeps the sign: 3000000000 reads as 2147483647, where a plain cast would give
    // -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(*value, INT32_MIN, INT32_MAX));
}
std::optional<std::int64_t> KeyValueStore::GetInt64(const std::string& key) const { return Read<std::int64_t>(values_, key); }
std::optional<float> KeyValueStore::GetFloat(const std::string& key) const { return Read<float>(values_, key); }
std::optional<std::string> KeyValueStore::GetString(const std::string& key) const { return Read<std::string>(values_, key); }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Deleting a key that is not there marks nothing, so it causes no write.
    if (values_.erase(key)) dirty_.insert(key);
}

bool KeyValueStore::CopyValue(const std::string& from, const std::string& to) {
    auto it = values_.find(from);
    if (it == values_.end()) return false;
    // Put does the comparing, so copying a key onto itself or onto an equal value leaves nothing
    // to save.
    Put(to, Value(it->second));
    return true;
}

bool KeyValueStore::Save() {
    // Raised before dirty_ is looked at, so what the listeners set now is part of this save.
    Saving.Raise();
    if (dirty_.empty()) {
        Saved.Raise(0);
        return true;
    }
    // Declared before the statements, so on an early return they are finalised first and the
    // rollback runs last.
    Transaction transaction(database_);
    Statement upsert(database_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(database_, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return false;
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? remove.Get() : upsert.Get();
        // Both statements are reused from key to key, and SQLite refuses new bindings on one that
        // has run until it is reset.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& v = it->second;
            // The variant's index goes into the kind column. The fallback for kind in
            // SaveSchema.cpp uses the same numbers, so the order of the variant's types cannot
            // change alone.
            sqlite3_bind_int(stmt, 2, static_cast<int>(v.index()));
            if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(stmt, 3, *i);
            if (const float* f = std::get_if<float>(&v)) sqlite3_bind_double(stmt, 3, *f);
            if (const std::string* s = std::get_if<std::string>(&v)) sqlite3_bind_text(stmt, 3, s->c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            Log::Error("save", std::string("cannot write '") + key + "': " + sqlite3_errmsg(database_.Handle()));
            return false;
        }
    }
    if (!transaction.Commit()) return false;
    // Deleted keys count too: two keys set and one deleted give 3.
    const int written = static_cast<int>(dirty_.size());
    // Emptied before Saved is raised, so a change made by a listener stays marked for the next
    // save.
    dirty_.clear();
    Saved.Raise(written);
    return true;
}

}  // namespace engine
