#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SavedPart;
class WalCheckpointer;

/// What became of a commit.
enum class SaveOutcome {
    Written,
    /// Another program holds the save's write lock: nothing waited, the changes are kept for the next commit.
    Busy,
    /// The disk refused it (full, read-only, failing).
    Failed,
};

/// The SQLite save file that the key-value store and the wallet share. A file save is kept in
/// SQLite's write-ahead log with normal syncing: a commit is one write the system keeps even
/// when the program is killed, with no sync, and a thread of its own moves the log into the
/// file (the syncs), so no frame waits on the disk.
class Database {
public:
    /// Milliseconds a save held by another program is waited for at open, before the game plays
    /// without it. Commits while playing never wait.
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

    /// A part whose changes every commit writes, until it leaves.
    void Join(SavedPart& part);
    void Leave(SavedPart& part);
    /// Writes what every part changed, in one transaction (nothing at all when nothing changed).
    /// Each kind of trouble is said once in the log, until a commit works again.
    SaveOutcome CommitChanges();
    /// Makes `change` to the parts in memory and commits it with every other change. When the
    /// disk refuses the commit, what `change` wrote is taken back: a payment and the record that
    /// it was made are kept together or not at all. Inside another change it joins that one.
    SaveOutcome CommitChange(const std::function<void()>& change);
    /// Some part holds a change not yet written.
    bool HasChanges() const;

private:
    Database(sqlite3* db, bool inMemory);
    static std::unique_ptr<Database> OpenFile(const std::filesystem::path& file, int busyTimeoutMs, int& lockFd);
    static std::unique_ptr<Database> CopyIntoMemory(const std::filesystem::path& file, int busyTimeoutMs);
    void KeepInWriteAheadLog(const std::filesystem::path& file);
    SaveOutcome WriteParts();
    void Report(SaveOutcome outcome, const std::string& reason);

    sqlite3* db_;
    bool inMemory_;
    int lockFd_ = -1;
    std::optional<std::filesystem::path> setAside_;
    std::filesystem::path file_;
    std::vector<SavedPart*> parts_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    bool committing_ = false;
    bool changing_ = false;
    // What the log last said of the commits.
    SaveOutcome lastOutcome_ = SaveOutcome::Written;
    int busyInARow_ = 0;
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

}  // namespace engine
