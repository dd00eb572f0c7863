#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* game, const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &own_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Log::Warning("save", std::string("no second connection to the save (") + sqlite3_errmsg(own_) + "); its log is moved into it at quit");
        sqlite3_close(own_);
        own_ = nullptr;
        return;
    }
    // This connection may wait for the game's commits; the game never waits for it.
    sqlite3_busy_timeout(own_, BUSY_WAIT_MS);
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
        // Passive: copies what no reader still needs and never takes a lock the game waits on.
        int logged = 0, copied = 0;
        if (sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK && logged == copied)
            StartLogAfresh();
        lock.lock();
    }
}

void WalCheckpointer::StartLogAfresh() {
    sqlite3_exec(own_, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
}

}  // namespace engine
