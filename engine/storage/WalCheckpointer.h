#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

/// Moves a save's write-ahead log into the file on a thread and a connection of its own, so the
/// syncs this takes never hold up the game's commits. Told after each commit how long the log is.
/// A log started afresh syncs its header on its first write: this thread makes that write too
/// (once when it is made, and after each checkpoint that copied the whole log), so the game's
/// commits only ever append. A second connection of its own reads through each checkpoint: a
/// reader keeps the game's commits from starting the log afresh themselves, until this thread
/// holds the write lock for its own first write.
class WalCheckpointer {
public:
    /// Pages the log may hold before it is moved into the file (4 KiB each).
    static constexpr int PAGES = 256;
    /// Milliseconds this thread waits for a commit of the game under way.
    static constexpr int BUSY_WAIT_MS = 200;

    /// Hooks itself to `game`'s commits; opens its own connection to `file`.
    WalCheckpointer(sqlite3* game, const std::filesystem::path& file);
    /// Waits for a checkpoint under way, then closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();
    /// Copies the log into the file; when all of it was copied, starts it afresh.
    void Checkpoint();
    /// A write of nothing that matters (the file's version number, unused), which starts the log afresh.
    void StartLogAfresh();

    sqlite3* own_ = nullptr;
    sqlite3* reader_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
