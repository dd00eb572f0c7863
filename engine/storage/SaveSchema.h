#pragma once

struct sqlite3;

namespace engine {

/// What the save's tables were found to be at open.
enum class SchemaState {
    Sound,     // every table as expected (missing ones were created)
    Mended,    // a table of the wrong shape was rebuilt with what could be read from it
    Unusable,  // a table could not be read or rebuilt: the file is set aside like a damaged one
    Busy,      // another program held the file for longer than the busy timeout: nothing was decided
};

/// Checks the key-value and wallet tables and mends what it can: a table without the expected
/// columns or key, or a view in a table's place, is rebuilt in one transaction from the rows it
/// still gives (a later row wins over an earlier one with the same key).
SchemaState MendSaveSchema(sqlite3* db);

}  // namespace engine
