#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

bool Readable(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}
}  // namespace

sqlite3* Database::TryOpen(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !Readable(db)) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3* db = TryOpen(file)) return std::unique_ptr<Database>(new Database(db, false));

    std::optional<std::filesystem::path> setAside;
    if (std::filesystem::exists(file, ec)) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + UtcStamp();
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            Log::Error("save", "the save " + file.string() + " is damaged and cannot be moved aside (" + ec.message() +
                                   "); playing without saving this time");
            return OpenInMemory();
        }
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            if (std::filesystem::exists(side, ec)) {
                std::filesystem::path sideAside = aside;
                sideAside += suffix;
                std::filesystem::rename(side, sideAside, ec);
            }
        }
        Log::Warning("save", "the save could not be read; it was kept as " + aside.string() + " and the game starts fresh");
        setAside = aside;
    }
    if (sqlite3* db = TryOpen(file)) {
        auto database = std::unique_ptr<Database>(new Database(db, false));
        database->setAside_ = setAside;
        return database;
    }
    Log::Error("save", "cannot create " + file.string() + "; playing without saving this time");
    auto database = OpenInMemory();
    database->setAside_ = setAside;
    return database;
}

std::unique_ptr<Database> Database::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    return std::unique_ptr<Database>(new Database(db, true));
}

Database::~Database() { sqlite3_close(db_); }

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

Transaction::Transaction(Database& db) : db_(db), open_(db.Exec("BEGIN IMMEDIATE")) {}

Transaction::~Transaction() {
    if (open_) db_.Exec("ROLLBACK");
}

bool Transaction::Commit() {
    if (!open_) return false;
    open_ = false;
    if (db_.Exec("COMMIT")) return true;
    db_.Exec("ROLLBACK");
    return false;
}

}  // namespace engine
