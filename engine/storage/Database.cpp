/*
 * Opens the game's save as an SQLite file and writes the changes of its joined parts to it, each
 * commit in a single transaction. Open takes a lock beside the file, and OpenFile checks the save,
 * sets a damaged one aside and starts a new one; when the file cannot be used, the run continues
 * on a database in memory. Parts hold their rows themselves: CommitChanges asks them for changes,
 * WriteParts writes them and Report logs a change of outcome. CommitChange adds an undo, so a
 * change that fails to reach the disk is taken back from memory too.
 */
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SaveSchema.h"
#include "engine/storage/SavedPart.h"
#include "engine/storage/WalCheckpointer.h"

namespace engine {

namespace {

// Decides what OpenFile does next: Damaged moves the file aside and tries again, while Busy and
// Unreadable leave it where it is and play from memory.
enum class Health { Sound, Damaged, Busy, Unreadable };

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// Only SQLite's own verdict makes a save damaged; a lock or an unreadable file is not the file's fault.
Health FromCode(int code) {
    // The low byte is the primary result code, so extended codes fall into the same cases:
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_OK: return Health::Sound;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Health::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Health::Busy;
        default: return Health::Unreadable;
    }
}

// Sound needs two things in this order: quick_check passes, then the schema can be mended. Mending
// writes to the database, so it waits until the content has proved readable.
Health Check(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* verdict = sqlite3_column_text(stmt, 0);
            // quick_check answers with the single row "ok" or with rows that describe problems.
            // The step succeeds in both cases, so the text has to be turned into a result code
            // here.
            code = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(stmt);
    const Health health = FromCode(code);
    if (health != Health::Sound) return health;
    switch (MendSaveSchema(db)) {
        case SchemaState::Unusable: return Health::Damaged;
        case SchemaState::Busy: return Health::Busy;
        default: return Health::Sound;
    }
}

// The first free name, so two saves set aside in the same second both stay.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    // The names run `.corrupt-<stamp>`, then `.corrupt-<stamp>-2`, `-3` and so on, until one is
    // not taken.
    std::filesystem::path base = file;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    return aside;
}

// Moves the save out of the way and returns its new name, or nothing when the rename fails and the
// damaged file is still in place.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path aside = AsideName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("save", "the save " + file.string() + " is damaged and cannot be moved aside (" + ec.message() + ")");
        return std::nullopt;
    }
    // The side files take the same new stem, so SQLite still finds them next to the save they
    // belong to, and the fresh save does not meet a log left by the old one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
    }
    Log::Warning("save", "the save could not be read; it was kept as " + aside.string() + " and the game starts fresh");
    return aside;
}

// One copy of the game per data folder writes the save; the lock goes with the process, even when it is killed.
int TakeLock(const std::filesystem::path& file, bool& heldElsewhere) {
    // The lock sits on a file of its own because the save itself may be renamed while the lock is
    // held.
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    heldElsewhere = false;
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // Read before the close below, which may set errno itself. Only a lock held by someone else
    // counts; other failures return -1 with heldElsewhere false, and Open goes on without a lock.
    heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    bool heldElsewhere = false;
    int lockFd = TakeLock(file, heldElsewhere);
    if (heldElsewhere) {
        Log::Warning("save", "another copy of the game is using " + file.parent_path().string() +
                                 "; this one shows the progress but saves nothing");
        return CopyIntoMemory(file, busyTimeoutMs);
    }
    auto database = OpenFile(file, busyTimeoutMs, lockFd);
    if (lockFd >= 0) ::close(lockFd);  // not handed over: this run does not write the file
    return database;
}

// Tries at most twice: only a damaged save that was moved aside leads to the second round, which
// then creates a new file at the free path. `lockFd` is set to -1 when the returned database takes
// the lock over; otherwise it stays the caller's to close.
std::unique_ptr<Database> Database::OpenFile(const std::filesystem::path& file, int busyTimeoutMs, int& lockFd) {
    std::optional<std::filesystem::path> setAside;
    // Whichever database is returned, even one in memory, carries the name of the save set aside
    // on the way.
    const auto told = [&setAside](std::unique_ptr<Database> database) {
        database->setAside_ = setAside;
        return database;
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Before anything reads the file: a save that another program holds is waited for.
        sqlite3_busy_timeout(db, busyTimeoutMs);
        // Before the tables are made, so a new save is never written with syncs at every commit.
        if (code == SQLITE_OK) sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        const Health health = code == SQLITE_OK ? Check(db) : FromCode(code);
        // SQLite falls back to a read-only connection when a file is write-protected, though
        // read-write was asked for, so a sound save still needs this test.
        if (health == Health::Sound && sqlite3_db_readonly(db, "main") != 1) {
            auto database = told(std::unique_ptr<Database>(new Database(db, false)));
            database->lockFd_ = std::exchange(lockFd, -1);
            database->KeepInWriteAheadLog(file);
            return database;
        }
        // Copied before the close, since the message belongs to the connection. A failed open
        // normally leaves a handle as well, which has to be closed all the same.
        const std::string reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        if (health == Health::Sound) {
            Log::Warning("save", "the save " + file.string() + " cannot be written; this run shows the progress but saves nothing");
            return told(CopyIntoMemory(file, busyTimeoutMs));
        }
        if (health == Health::Busy) {
            Log::Warning("save", "the save " + file.string() + " is in use by another program; this run plays without saving");
            return told(OpenInMemory());
        }
        if (health == Health::Unreadable) {
            Log::Warning("save", "cannot open the save " + file.string() + " (" + reason + "); this run plays without saving");
            return told(OpenInMemory());
        }
        if (attempt > 0 || !(setAside = SetAside(file))) break;
    }
    Log::Error("save", "cannot start a save at " + file.string() + "; playing without saving this time");
    return told(OpenInMemory());
}

// Gives this run the saved progress without writing to the file. If the copy does not pass the
// check, an empty database in memory takes its place.
std::unique_ptr<Database> Database::CopyIntoMemory(const std::filesystem::path& file, int busyTimeoutMs) {
    auto memory = OpenInMemory();
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(source, busyTimeoutMs);
        if (sqlite3_backup* backup = sqlite3_backup_init(memory->db_, "main", source, "main")) {
            // -1 copies all remaining pages in one step.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
    }
    sqlite3_close(source);
    // Checks the copy, not the source, so any mending of the schema happens in memory.
    if (Check(memory->db_) != Health::Sound) {
        Log::Warning("save", "the save " + file.string() + " could not be copied; this run starts fresh");
        return OpenInMemory();
    }
    return memory;
}

std::unique_ptr<Database> Database::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    return std::unique_ptr<Database>(new Database(db, true));
}

Database::Database(sqlite3* db, bool inMemory) : db_(db), inMemory_(inMemory) {}

Database::~Database() {
    // The order matters: the checkpointer works with this connection and must be gone before it
    // closes, and the lock is released last, so another copy of the game gets in only after the
    // log was dealt with.
    checkpointer_.reset();
    // The last connection to close moves the log into the file.
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

void Database::KeepInWriteAheadLog(const std::filesystem::path& file) {
    file_ = file;
    // A save another program held in its own journal mode at open stays in it this run: it still works, with syncs.
    Statement mode(*this, "PRAGMA journal_mode");
    const bool wal = mode.Ok() && sqlite3_step(mode.Get()) == SQLITE_ROW && sqlite3_column_text(mode.Get(), 0) &&
                     std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode.Get(), 0))) == "wal";
    if (wal) {
        checkpointer_ = std::make_unique<WalCheckpointer>(db_, file);
    } else {
        Log::Warning("save", "the save " + file.string() + " keeps its old journal this run; each commit waits for the disk");
    }
    // From now on a lock held by another program is met at once, and the commit is kept for later.
    sqlite3_busy_timeout(db_, 0);
}

// Keeps a plain pointer, not ownership: a part must Leave before it is destroyed. Parts are
// written in the order they joined.
void Database::Join(SavedPart& part) { parts_.push_back(&part); }

void Database::Leave(SavedPart& part) { std::erase(parts_, &part); }

bool Database::HasChanges() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const SavedPart* part) { return part->HasChanges(); });
}

SaveOutcome Database::CommitChanges() {
    // A part's late writer that commits again joins the commit under way.
    if (committing_) return SaveOutcome::Written;
    committing_ = true;
    // Runs for all parts before any is asked for changes, because a part may add its last rows
    // here.
    for (SavedPart* part : parts_) part->BeforeCommit();
    bool changed = false;
    for (SavedPart* part : parts_) changed = changed || part->HasChanges();
    const SaveOutcome outcome = changed ? WriteParts() : SaveOutcome::Written;
    committing_ = false;
    return outcome;
}

// Writes all parts or none. On Busy or Failed the parts are not told ChangesWritten, so their
// changes stay marked for the next commit.
SaveOutcome Database::WriteParts() {
    std::string reason;
    const auto fail = [this, &reason] {
        reason = sqlite3_errmsg(db_);
        // Taken before the ROLLBACK, which would replace the connection's error with its own
        // result.
        const int code = sqlite3_extended_errcode(db_) & 0xff;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? SaveOutcome::Busy : SaveOutcome::Failed;
    };
    SaveOutcome outcome = SaveOutcome::Written;
    // IMMEDIATE asks for the write lock at once, so a busy save shows up before a part has written
    // anything. If it fails, no transaction is open and no rollback is needed.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_) & 0xff;
        outcome = code == SQLITE_BUSY || code == SQLITE_LOCKED ? SaveOutcome::Busy : SaveOutcome::Failed;
    } else {
        bool written = true;
        // After the first part that fails, the rest are not asked to write; the whole transaction
        // is rolled back anyway.
        for (SavedPart* part : parts_) written = written && part->WriteChanges(*this);
        if (!written || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) outcome = fail();
    }
    if (outcome == SaveOutcome::Written)
        for (SavedPart* part : parts_) part->ChangesWritten();
    Report(outcome, reason);
    return outcome;
}

// Logs only when the outcome differs from the last one noted. After a good commit, Busy, Busy,
// Written gives nothing, then the warning, then "is written again"; Busy, Written gives no
// message, since the first Busy returns before it is noted.
void Database::Report(SaveOutcome outcome, const std::string& reason) {
    // A single busy commit is most likely the checkpoint thread's moment with the lock: only a
    // second in a row, the autosave's retry, is another program's.
    busyInARow_ = outcome == SaveOutcome::Busy ? busyInARow_ + 1 : 0;
    if (busyInARow_ == 1) return;
    const SaveOutcome before = std::exchange(lastOutcome_, outcome);
    if (outcome == before) return;
    const std::string where = file_.empty() ? std::string("the save") : "the save " + file_.string();
    switch (outcome) {
        case SaveOutcome::Written: Log::Info("save", where + " is written again"); break;
        case SaveOutcome::Busy:
            Log::Warning("save", where + " is being written by another program; the game keeps its changes and writes them once it is free");
            break;
        case SaveOutcome::Failed:
            Log::Error("save", "cannot write " + where + " (" + reason + "); what cannot be kept is not given, and the game tries again now and then");
            break;
    }
}

// Runs `change` and commits it along with whatever else is pending. Failed takes the change back;
// Busy keeps it in memory for a later commit.
SaveOutcome Database::CommitChange(const std::function<void()>& change) {
    // A call from inside another change or a commit just runs its change. Written then means that
    // no commit of its own was tried; the outer call's outcome is the one that counts.
    if (changing_ || committing_) {
        change();
        return SaveOutcome::Written;
    }
    changing_ = true;
    for (SavedPart* part : parts_) part->Remember();
    change();
    const SaveOutcome outcome = CommitChanges();
    for (SavedPart* part : parts_) {
        if (outcome == SaveOutcome::Failed)
            part->TakeBack();
        else
            part->Forget();
    }
    changing_ = false;
    return outcome;
}

bool Database::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error("save", std::string("database error: ") + (error ? error : "unknown"));
    // SQLite allocates the message and leaves it to the caller to free; freeing null does nothing.
    sqlite3_free(error);
    return false;
}

// When preparing fails, the statement stays null, so callers check Ok() before stepping;
// finalizing null in the destructor is harmless.
Statement::Statement(const Database& db, const std::string& sql) {
    if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
        Log::Error("save", std::string("cannot prepare statement: ") + sqlite3_errmsg(db.Handle()));
        stmt_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

}  // namespace engine
