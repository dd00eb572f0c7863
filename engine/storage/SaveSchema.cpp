/*
 * Compares the save's tables with the shapes listed here and makes them match. MendSaveSchema goes
 * through the shapes in order: a missing table is created, a sound one is left alone, and a
 * misshapen table or a view is rebuilt from its own rows. Mender runs the SQL and remembers any
 * busy result, so a lock is not mistaken for damage. Each rebuild is a transaction of its own, so
 * a table already mended stays mended when a later one fails.
 */
#include "engine/storage/SaveSchema.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A fallback is an SQL expression worked out for each old row, so it may refer to other columns of
// the old table.
struct Column {
    const char* name;
    /// Used when a table to mend lacks the column; without one the column must be there.
    const char* fallback = nullptr;
};

struct TableShape {
    const char* name;
    // Follows the table name in CREATE TABLE, both for a missing table and for the replacement in
    // a rebuild.
    const char* definition;
    // The one column that must form the whole primary key; it has to be listed in columns too.
    const char* key;
    std::vector<Column> columns;
};

// Only kind can be worked out when it is missing: a value of 7 gives 0, 2.5 gives 1 and 'abc'
// gives 2, the numbers KeyValueStore writes. The kv definition is repeated in KeyValueStore's
// constructor, so the two must change together.
const std::vector<TableShape>& Shapes() {
    static const std::vector<TableShape> shapes = {
        {"kv", "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", "key",
         {{"key"}, {"kind", "CASE typeof(value) WHEN 'integer' THEN 0 WHEN 'real' THEN 1 ELSE 2 END"}, {"value"}}},
        {"wallet_balance", "(currency TEXT PRIMARY KEY NOT NULL, amount INTEGER NOT NULL)", "currency",
         {{"currency"}, {"amount"}}},
        {"wallet_items", "(item TEXT PRIMARY KEY NOT NULL, count INTEGER NOT NULL)", "item", {{"item"}, {"count"}}},
        {"wallet_data", "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", "key", {{"key"}, {"value"}}},
    };
    return shapes;
}

// Runs the checks on one connection and remembers whether any step failed only because the file was busy.
class Mender {
public:
    explicit Mender(sqlite3* db) : db_(db) {}
    bool Busy() const { return busy_; }

    bool Exec(const std::string& sql) { return Note(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr)) == SQLITE_OK; }

    // "table", "view", another kind, or nothing when there is no such object.
    std::optional<std::string> ObjectType(const char* name) {
        sqlite3_stmt* stmt = nullptr;
        if (Note(sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr)) != SQLITE_OK)
            return std::nullopt;
        // The name need not be copied, since it outlives the statement finalised below.
        sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
        std::optional<std::string> type;
        if (Note(sqlite3_step(stmt)) == SQLITE_ROW)
            if (const unsigned char* text = sqlite3_column_text(stmt, 0)) type = reinterpret_cast<const char*>(text);
        sqlite3_finalize(stmt);
        // An empty result can also mean that the query failed, so the caller asks Busy() before
        // taking the table as missing.
        return type;
    }

    // Column name -> position in the primary key (0 when not part of it).
    std::map<std::string, int> ColumnsOf(const char* name) {
        std::map<std::string, int> columns;
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = std::string("PRAGMA table_info(\"") + name + "\")";
        if (Note(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr)) != SQLITE_OK) return columns;
        while (Note(sqlite3_step(stmt)) == SQLITE_ROW)
            if (const unsigned char* column = sqlite3_column_text(stmt, 1))
                columns[reinterpret_cast<const char*>(column)] = sqlite3_column_int(stmt, 5);
        sqlite3_finalize(stmt);
        return columns;
    }

    // Fills a correct table under a second name, drops the old object and renames the new one into
    // its place. One transaction covers it all, so a failed step leaves the old table as it was.
    bool Rebuild(const TableShape& shape, const std::string& type, const std::map<std::string, int>& columns) {
        std::string names;
        std::string values;
        for (const Column& c : shape.columns) {
            if (!columns.contains(c.name) && !c.fallback) return false;
            names += std::string(names.empty() ? "" : ", ") + c.name;
            // A kv table without kind is read as key, the CASE expression, value, in the same
            // order as the names.
            values += std::string(values.empty() ? "" : ", ") + (columns.contains(c.name) ? c.name : c.fallback);
        }
        const std::string mended = std::string(shape.name) + "_mended";
        // Rows come in the order they were written, so INSERT OR REPLACE keeps the newest of duplicates.
        const std::string order = type == "table" ? " ORDER BY rowid" : "";
        // Kept out of the chain below: when BEGIN fails there is no transaction to roll back.
        if (!Exec("BEGIN IMMEDIATE")) return false;
        // Rows with a null key are left out, because a single one would break NOT NULL and fail
        // the whole copy.
        const bool ok = Exec("DROP TABLE IF EXISTS " + mended) && Exec("CREATE TABLE " + mended + " " + shape.definition) &&
                        Exec("INSERT OR REPLACE INTO " + mended + " (" + names + ") SELECT " + values + " FROM \"" +
                             shape.name + "\" WHERE " + shape.key + " IS NOT NULL" + order) &&
                        Exec("DROP " + std::string(type == "view" ? "VIEW" : "TABLE") + " \"" + shape.name + "\"") &&
                        Exec("ALTER TABLE " + mended + " RENAME TO " + shape.name) && Exec("COMMIT");
        if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return ok;
    }

private:
    int Note(int code) {
        // Once set, the flag stays set, so a later result of another kind cannot hide that a lock
        // was met.
        busy_ = busy_ || (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
        return code;
    }

    sqlite3* db_;
    bool busy_ = false;
};

// Extra columns are accepted. A key over (key, kind) has places 1 and 2, so keyParts is 2 and the
// table is rebuilt; otherwise one key could have several rows.
bool Sound(const TableShape& shape, const std::map<std::string, int>& columns) {
    int keyParts = 0;
    for (const auto& [name, pk] : columns) keyParts += pk > 0;
    for (const Column& c : shape.columns)
        if (!columns.contains(c.name)) return false;
    // at() finds its entry, because the loop above has already made sure that each listed column
    // is there.
    return keyParts == 1 && columns.at(shape.key) == 1;
}

}  // namespace

SchemaState MendSaveSchema(sqlite3* db) {
    Mender mender(db);
    SchemaState state = SchemaState::Sound;
    for (const TableShape& shape : Shapes()) {
        const std::optional<std::string> type = mender.ObjectType(shape.name);
        if (mender.Busy()) return SchemaState::Busy;
        if (!type) {
            if (mender.Exec(std::string("CREATE TABLE IF NOT EXISTS ") + shape.name + " " + shape.definition)) continue;
            return mender.Busy() ? SchemaState::Busy : SchemaState::Unusable;
        }
        const std::map<std::string, int> columns = mender.ColumnsOf(shape.name);
        if (mender.Busy()) return SchemaState::Busy;
        if (*type == "table" && Sound(shape, columns)) continue;
        // Anything but a table or a view under this name, such as an index, has no rows to rebuild
        // from.
        if ((*type != "table" && *type != "view") || !mender.Rebuild(shape, *type, columns)) {
            // The rebuild may have met a lock itself, and that must not condemn the save.
            if (mender.Busy()) return SchemaState::Busy;
            Log::Warning("save", std::string("the save's '") + shape.name + "' " + *type + " has the wrong shape and cannot be mended");
            return SchemaState::Unusable;
        }
        Log::Warning("save", std::string("the save's '") + shape.name + "' " + *type + " had the wrong shape; rebuilt from what it held");
        state = SchemaState::Mended;
    }
    return state;
}

}  // namespace engine
