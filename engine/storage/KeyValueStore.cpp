#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace engine {

namespace {
enum Kind { INT = 0, FLOAT = 1, TEXT = 2 };
}

KeyValueStore::KeyValueStore(Database& database) : database_(database) {
    database_.Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    Load();
}

void KeyValueStore::Load() {
    Statement select(database_, "SELECT key, kind, value FROM kv");
    if (!select.Ok()) return;
    while (sqlite3_step(select.Get()) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        if (!key) continue;
        switch (sqlite3_column_int(select.Get(), 1)) {
            case INT: values_[key] = sqlite3_column_int(select.Get(), 2); break;
            case FLOAT: values_[key] = static_cast<float>(sqlite3_column_double(select.Get(), 2)); break;
            case TEXT: {
                const unsigned char* text = sqlite3_column_text(select.Get(), 2);
                values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
                break;
            }
            default: Log::Warning("save", std::string("skipping stored key of unknown kind: ") + key);
        }
    }
}

void KeyValueStore::Put(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void KeyValueStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

template <class T>
static std::optional<T> Read(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<int> KeyValueStore::GetInt(const std::string& key) const { return Read<int>(values_, key); }
std::optional<float> KeyValueStore::GetFloat(const std::string& key) const { return Read<float>(values_, key); }
std::optional<std::string> KeyValueStore::GetString(const std::string& key) const { return Read<std::string>(values_, key); }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

bool KeyValueStore::Save() {
    if (dirty_.empty()) return true;
    Transaction transaction(database_);
    Statement upsert(database_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(database_, "DELETE FROM kv WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return false;
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? remove.Get() : upsert.Get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& v = it->second;
            sqlite3_bind_int(stmt, 2, static_cast<int>(v.index()));
            if (const int* i = std::get_if<int>(&v)) sqlite3_bind_int(stmt, 3, *i);
            if (const float* f = std::get_if<float>(&v)) sqlite3_bind_double(stmt, 3, *f);
            if (const std::string* s = std::get_if<std::string>(&v)) sqlite3_bind_text(stmt, 3, s->c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            Log::Error("save", std::string("cannot write '") + key + "': " + sqlite3_errmsg(database_.Handle()));
            return false;
        }
    }
    if (!transaction.Commit()) return false;
    const int written = static_cast<int>(dirty_.size());
    dirty_.clear();
    Saved.Raise(written);
    return true;
}

}  // namespace engine
