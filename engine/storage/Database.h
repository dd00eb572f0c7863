#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite save file that the key-value store and the wallet share.
class Database {
public:
    /// Milliseconds a save held by another program is waited for before the game plays without it.
    static constexpr int BUSY_TIMEOUT_MS = 3000;

    /// Opens or creates the file. Only a file that SQLite reports as damaged, or whose tables
    /// cannot be read or mended, is moved aside as "<name>.corrupt-<UTC time>" (a number added
    /// when that name is taken; never deleted) and a fresh one is started. A save that is busy,
    /// locked by another copy of the game or cannot be opened is left as it is: the run plays on
    /// a copy in memory (or a fresh one when even reading fails) and says so once in the log.
    /// `busyTimeoutMs`: how long a lock held by another program is waited for.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file, int busyTimeoutMs = BUSY_TIMEOUT_MS);
    static std::unique_ptr<Database> OpenInMemory();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* Handle() const { return db_; }
    /// Runs statements without results; false (and a log line) on failure.
    bool Exec(const std::string& sql);
    /// Where a damaged save was moved this run, if one was.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }
    /// True when nothing of this run reaches the disk.
    bool InMemory() const { return inMemory_; }

private:
    Database(sqlite3* db, bool inMemory) : db_(db), inMemory_(inMemory) {}
    static std::unique_ptr<Database> OpenFile(const std::filesystem::path& file, int busyTimeoutMs, int& lockFd);
    static std::unique_ptr<Database> CopyIntoMemory(const std::filesystem::path& file, int busyTimeoutMs);

    sqlite3* db_;
    bool inMemory_;
    int lockFd_ = -1;
    std::optional<std::filesystem::path> setAside_;
};

/// A statement that is finalised when it goes out of scope.
class Statement {
public:
    Statement(const Database& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

/// One transaction: rolled back unless Commit() succeeds.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    bool Commit();

private:
    Database& db_;
    bool open_;
};

}  // namespace engine
