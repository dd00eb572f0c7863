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
    /// Opens or creates the file. A file that cannot be opened or read is moved aside as
    /// "<name>.corrupt-<UTC time>" (never deleted) and a fresh one is started.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file);
    static std::unique_ptr<Database> OpenInMemory();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* Handle() const { return db_; }
    /// Runs statements without results; false (and a log line) on failure.
    bool Exec(const std::string& sql);
    /// Where a damaged save was moved this run, if one was.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }
    bool InMemory() const { return inMemory_; }

private:
    Database(sqlite3* db, bool inMemory) : db_(db), inMemory_(inMemory) {}
    static sqlite3* TryOpen(const std::filesystem::path& file);

    sqlite3* db_;
    bool inMemory_;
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
