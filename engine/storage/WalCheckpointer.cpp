#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* game, const std::filesystem::path& file) {
    const bool opened = sqlite3_open_v2(file.c_str(), &own_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_open_v2(file.c_str(), &reader_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (!opened) {
        Log::Warning("save", std::string("no second connection to the save (") + sqlite3_errmsg(own_) + "); its log is moved into it at quit");
        sqlite3_close(reader_);
        sqlite3_close(own_);
        own_ = reader_ = nullptr;
        return;
    }
    // These connections may wait for the game's commits; the game never waits for them.
    sqlite3_busy_timeout(own_, BUSY_WAIT_MS);
    sqlite3_busy_timeout(reader_, BUSY_WAIT_MS);
    StartLogAfresh();
    // Replaces SQLite's own checkpoint, which would sync on the game's thread.
    sqlite3_wal_hook(game, &WalCheckpointer::OnCommit, this);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_close(reader_);
    sqlite3_close(own_);
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    if (pages >= PAGES) {
        {
            const std::lock_guard lock(checkpointer->mutex_);
            checkpointer->due_ = true;
        }
        checkpointer->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        Checkpoint();
        lock.lock();
    }
}

void WalCheckpointer::Checkpoint() {
    const auto exec = [](sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    // The reader's snapshot is the whole log as it is now: everything the checkpoint may copy.
    if (!exec(reader_, "BEGIN; SELECT count(*) FROM sqlite_master")) {
        exec(reader_, "ROLLBACK");
        return;
    }
    // Passive: copies what no reader still needs and never takes a lock the game waits on.
    int logged = 0, copied = 0;
    const bool whole = sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK && logged == copied;
    if (whole && exec(own_, "BEGIN IMMEDIATE")) {
        // Holding the write lock, the reader may go: the next frame is this thread's.
        exec(reader_, "COMMIT");
        if (!exec(own_, "PRAGMA user_version = 0; COMMIT")) exec(own_, "ROLLBACK");
        return;
    }
    exec(reader_, "COMMIT");
}

void WalCheckpointer::StartLogAfresh() { sqlite3_exec(own_, "PRAGMA user_version = 0", nullptr, nullptr, nullptr); }

}  // namespace engine
