/*
 * Opens the save through SQLite and decides from its health whether the run writes the file, plays
 * on a copy in memory or starts fresh. Open takes a separate lock file first; OpenFile then checks
 * the save, mends its tables, and sets a damaged one aside before a second try. An in-memory
 * database is the last resort. Statement and Transaction borrow the connection, so they must be
 * gone before the Database is destroyed.
 */
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SaveSchema.h"

namespace engine {

namespace {

// Steers OpenFile: only Damaged lets the file be moved aside, while Busy and Unreadable leave it
// where it is.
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
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_OK: return Health::Sound;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Health::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Health::Busy;
        default: return Health::Unreadable;
    }
}

// SQLite opens files lazily, so a file that is no database at all may only show itself here, at
// the first real read. A sound file then has its tables mended, which can write to it.
Health Check(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* verdict = sqlite3_column_text(stmt, 0);
            // A sound file gives the single row "ok" and a damaged one gives rows of problems, so
            // the first row settles it.
            code = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    // Must come before the mending: a statement still in the middle of its rows would block
    // dropping a table.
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
    std::filesystem::path base = file;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // The first name carries the stamp alone, the next ones end in -2, -3 and so on.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    return aside;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path aside = AsideName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("save", "the save " + file.string() + " is damaged and cannot be moved aside (" + ec.message() + ")");
        return std::nullopt;
    }
    // SQLite finds these files by the database's name. Left behind, an old journal could be taken
    // for the fresh file's own; moved along, it stays with the save it belongs to.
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
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    // The lock sits on a file of its own, so moving the save aside does not disturb it.
    // Close-on-exec keeps a started program from inheriting the descriptor and holding the lock
    // on.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    heldElsewhere = false;
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // Read before close, which may change errno. Any other failure leaves the flag false, and the
    // run goes on without a lock.
    heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

}  // namespace

// The lock comes before SQLite touches the save: a copy of the game that finds it held never
// reaches OpenFile, which may mend or move the file.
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

// Makes at most two passes: the first may set a damaged file aside, the second then creates a new
// one in its place. lockFd is taken over only when the returned database writes the file.
std::unique_ptr<Database> Database::OpenFile(const std::filesystem::path& file, int busyTimeoutMs, int& lockFd) {
    std::optional<std::filesystem::path> setAside;
    // Every way out passes through here, so even a run that ends up in memory can tell where the
    // old save went.
    const auto told = [&setAside](std::unique_ptr<Database> database) {
        database->setAside_ = setAside;
        return database;
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Before anything reads the file: a save that another program holds is waited for.
        sqlite3_busy_timeout(db, busyTimeoutMs);
        const Health health = code == SQLITE_OK ? Check(db) : FromCode(code);
        // SQLite falls back to read-only when the file may not be written and still reports
        // success, so write access needs its own test.
        if (health == Health::Sound && sqlite3_db_readonly(db, "main") != 1) {
            auto database = told(std::unique_ptr<Database>(new Database(db, false)));
            // The -1 left in lockFd stops Open from closing the lock that the database now owns.
            database->lockFd_ = std::exchange(lockFd, -1);
            return database;
        }
        // Copied before the close, because the message belongs to the connection.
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

// Copies the save page by page with SQLite's backup interface; -1 asks for all pages in one step.
// The source is opened read-only and without CREATE, so a missing file is not created.
std::unique_ptr<Database> Database::CopyIntoMemory(const std::filesystem::path& file, int busyTimeoutMs) {
    auto memory = OpenInMemory();
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(source, busyTimeoutMs);
        if (sqlite3_backup* backup = sqlite3_backup_init(memory->db_, "main", source, "main")) {
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
    }
    sqlite3_close(source);
    // Checks the copy as a file would be checked; tables mended here change only the memory copy.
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

// The connection closes first, so the lock is still held while SQLite finishes with the file.
Database::~Database() {
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool Database::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error("save", std::string("database error: ") + (error ? error : "unknown"));
    sqlite3_free(error);
    return false;
}

Statement::Statement(const Database& db, const std::string& sql) {
    if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
        Log::Error("save", std::string("cannot prepare statement: ") + sqlite3_errmsg(db.Handle()));
        stmt_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// IMMEDIATE asks for the write lock at once, so a busy file fails here and not halfway through the
// writes. After a failed BEGIN, open_ is false and there is nothing to roll back.
Transaction::Transaction(Database& db) : db_(db), open_(db.Exec("BEGIN IMMEDIATE")) {}

Transaction::~Transaction() {
    if (open_) db_.Exec("ROLLBACK");
}

bool Transaction::Commit() {
    if (!open_) return false;
    // Cleared first, so the destructor does not roll back again. A COMMIT that fails as busy
    // leaves the transaction open in SQLite, hence the ROLLBACK below.
    open_ = false;
    if (db_.Exec("COMMIT")) return true;
    db_.Exec("ROLLBACK");
    return false;
}

}  // namespace engine
