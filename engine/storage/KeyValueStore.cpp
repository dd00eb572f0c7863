/*
 * Keeps keyed integers, floats and texts in memory and mirrors them in the SQLite table kv. The
 * constructor creates the table, loads it and joins the database; from then on reads and writes
 * touch only memory. A commit of the database calls back into WriteChanges and then
 * ChangesWritten, which settles the changed keys and tells the listeners of Saved. Commit uses
 * lastWritten_ to learn whether that callback already raised the event.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace engine {

KeyValueStore::KeyValueStore(Database& database) : database_(database) {
    // The value column has no declared type on purpose of behaviour: SQLite then keeps the type
    // that was bound. With a numeric type the text "12" would become an integer, and GetString
    // would find nothing after a reload.
    database_.Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    Load();
    database_.Join(*this);
}

// Leaving here keeps the database from calling a part whose rows are gone.
KeyValueStore::~KeyValueStore() { database_.Leave(*this); }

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
            case SQLITE_INTEGER: rows_.Load(key, static_cast<std::int64_t>(sqlite3_column_int64(row, 1))); break;
            // Floats are written widened to double, so narrowing gives back the same float; a
            // hand-edited double is rounded to the nearest one.
            case SQLITE_FLOAT: rows_.Load(key, static_cast<float>(sqlite3_column_double(row, 1))); break;
            case SQLITE_TEXT: rows_.Load(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)))); break;
            default: Log::Warning("save", std::string("skipping stored key without a readable value: ") + key);
        }
    }
}

void KeyValueStore::SetInt(const std::string& key, std::int64_t value) { rows_.Set(key, Value(value)); }
void KeyValueStore::SetFloat(const std::string& key, float value) { rows_.Set(key, Value(value)); }
void KeyValueStore::SetString(const std::string& key, std::string value) { rows_.Set(key, Value(std::move(value))); }

// Rows is a template parameter because the variant type is private to the store. Kinds are not
// converted: an integer 1 read as float gives nothing.
template <class T, class Rows>
static std::optional<T> Read(const Rows& rows, const std::string& key) {
    const auto* value = rows.Find(key);
    if (!value) return std::nullopt;
    if (const T* v = std::get_if<T>(value)) return *v;
    return std::nullopt;
}

std::optional<int> KeyValueStore::GetInt(const std::string& key) const {
    const std::optional<std::int64_t> value = GetInt64(key);
    if (!value) return std::nullopt;
    // 5000000000 reads as 2147483647 instead of wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(*value, INT32_MIN, INT32_MAX));
}
std::optional<std::int64_t> KeyValueStore::GetInt64(const std::string& key) const { return Read<std::int64_t>(rows_, key); }
std::optional<float> KeyValueStore::GetFloat(const std::string& key) const { return Read<float>(rows_, key); }
std::optional<std::string> KeyValueStore::GetString(const std::string& key) const { return Read<std::string>(rows_, key); }
bool KeyValueStore::HasKey(const std::string& key) const { return rows_.Find(key) != nullptr; }

void KeyValueStore::DeleteKey(const std::string& key) { rows_.Set(key, std::nullopt); }

bool KeyValueStore::CopyValue(const std::string& from, const std::string& to) {
    const Value* value = rows_.Find(from);
    if (!value) return false;
    rows_.Set(to, Value(*value));
    return true;
}

SaveOutcome KeyValueStore::Commit() {
    // -1 means that no keys have been written yet. If three keys go out, ChangesWritten sets 3 and
    // raises Saved itself; if only the wallet had changes, -1 remains and Saved is raised here
    // with 0.
    lastWritten_ = -1;
    const SaveOutcome outcome = database_.CommitChanges();
    // A commit that had nothing of this store to write still tells the store's listeners it worked.
    if (outcome == SaveOutcome::Written && lastWritten_ < 0) Saved.Raise(0);
    return outcome;
}

bool KeyValueStore::Save() { return Commit() == SaveOutcome::Written; }

bool KeyValueStore::WriteChanges(Database& database) {
    Statement upsert(database, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(database, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return false;
    for (const std::string& key : rows_.Changed()) {
        const Value* v = rows_.Find(key);
        // A deleted key is still listed as changed but has no value, which selects the DELETE.
        sqlite3_stmt* stmt = v ? upsert.Get() : remove.Get();
        // SQLite refuses new bindings on a statement that has been stepped, so each reuse starts
        // with a reset.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (v) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(v->index()));
            if (const std::int64_t* i = std::get_if<std::int64_t>(v)) sqlite3_bind_int64(stmt, 3, *i);
            if (const float* f = std::get_if<float>(v)) sqlite3_bind_double(stmt, 3, *f);
            if (const std::string* s = std::get_if<std::string>(v)) sqlite3_bind_text(stmt, 3, s->c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return false;
    }
    return true;
}

void KeyValueStore::ChangesWritten() {
    // Counted and marked as written before the listeners run, so a key that one of them sets
    // counts as a new change.
    const int written = static_cast<int>(rows_.Changed().size());
    rows_.Written();
    if (written == 0) return;
    lastWritten_ = written;
    Saved.Raise(written);
}

}  // namespace engine
