/*
 * Checks how the store and the wallet share one save file: what a payment commits, what a refused
 * write takes back, and what a lock held elsewhere delays. The lambda given to AddFunds makes the
 * store changes that belong to the payment. The first three tests read the file back through a
 * second SQLite connection, which sees only committed data. The last two make a WatchedDisk before
 * the database opens, because a connection takes SQLite's default file system at the moment it is
 * opened.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreAutosave.h"
#include "engine/storage/Storage.h"
#include "engine/storage/WalletStore.h"
#include "WatchedDisk.h"

namespace {
namespace fs = std::filesystem;

/// Another program's connection to the save file, outside the game's own lock.
struct OtherProgram {
    sqlite3* db = nullptr;
    // sqlite3_open creates a file that is not there, so the tests make this after the game's side
    // has opened the save.
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    ~OtherProgram() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Gives the first column of the first row. No row or a statement that does not compile gives
    // nullopt, so a missing key cannot pass for a stored 0.
    std::optional<long long> Number(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::optional<long long> value;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        // Runs on every path: after a failed prepare stmt is null, which SQLite ignores. A
        // statement left open would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(stmt);
        return value;
    }
    std::optional<long long> Balance() { return Number("SELECT amount FROM wallet_balance WHERE currency = 'coins'"); }
    std::optional<long long> Key(const std::string& key) { return Number("SELECT value FROM kv WHERE key = '" + key + "'"); }
};

/// A save file with its store and wallet, as one run holds them.
struct FileSave {
    // The order of these members matters: the database is opened in the directory and handed to
    // the store and the wallet, and destruction runs the other way round, with the directory last.
    test::TempDir dir{"save-commit"};
    std::unique_ptr<engine::Database> database = engine::Database::Open(dir / "save.db");
    engine::KeyValueStore store{*database};
    engine::WalletStore wallet{*database, nullptr};
    fs::path File() const { return dir / "save.db"; }
};

int LinesWith(const fs::path& log, const std::string& text) {
    std::ifstream in(log);
    int count = 0;
    // Adds 0 or 1 per line, so a line holding the text twice counts once. A log that cannot be
    // opened counts 0.
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
}
}  // namespace

// The 40 coins move from the store's counter to the wallet. In two commits, a kill between them
// could leave the coins in both places or in neither.
TEST(SaveCommit, APaymentAndWhatItRecordsReachTheDiskInOneCommit) {
    FileSave save;
    save.store.SetInt("CoinCollector_coinsEarned", 40);
    ASSERT_TRUE(save.store.Save());
    save.store.SetFloat("ActivityProgress_Brushing", 1.0f);  // earned just before: rides along
    ASSERT_TRUE(save.wallet.AddFunds(40, [&] { save.store.SetInt("CoinCollector_coinsEarned", 0); }));
    // No Save follows the payment, so whatever this connection finds was committed by AddFunds
    // itself.
    OtherProgram reader(save.File());
    EXPECT_EQ(reader.Balance(), 40);
    EXPECT_EQ(reader.Key("CoinCollector_coinsEarned"), 0) << "no kill can pay the collected coins twice";
    // Compared inside SQL because Number cuts a real down to an integer: a stored 1.5 would also
    // read as 1.
    EXPECT_TRUE(reader.Number("SELECT COUNT(*) FROM kv WHERE key = 'ActivityProgress_Brushing' AND value = 1.0") == 1);
    EXPECT_FALSE(save.store.HasUnsavedChanges());
}

TEST(SaveCommit, APaymentTheDiskRefusesIsNotMadeAndWhatItRecordedIsTakenBack) {
    struct Case {
        const char* name;
        std::function<void(engine::Database&)> refuse;
    };
    // SQLite does not lower max_page_count below the file's present size, so a limit of 1 means
    // that the file cannot grow. query_only refuses every write on the game's connection.
    const Case cases[] = {
        {"a full disk", [](engine::Database& db) { ASSERT_TRUE(db.Exec("PRAGMA max_page_count = 1")); }},
        {"a save that became read-only", [](engine::Database& db) { ASSERT_TRUE(db.Exec("PRAGMA query_only = 1")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileSave save;
        engine::Log::OpenFile(save.dir / "bimbly.log");
        // Sets the state that a refused payment must return to: 100 coins and Level 1, both
        // committed.
        ASSERT_TRUE(save.wallet.AddFunds(100, [&] { save.store.SetInt("Level", 1); }));
        c.refuse(*save.database);
        save.store.SetInt("SessionCounter", 3);  // waiting for the autosave, not part of the payment
        // Small changes could fit into pages the file already has. 300 KiB needs new ones, so the
        // full-disk case is sure to fail.
        const std::string large(300 * 1024, 'x');
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_FALSE(save.wallet.AddFunds(50, [&] {
                save.store.SetInt("Level", 2);
                save.store.SetString("LevelRecord", large);
            }));
        EXPECT_EQ(save.wallet.Balance(), 100) << "the dialog's 50 coins are still to be paid";
        // The values in memory are rolled back as well as the file: Level returns from 2 to 1, and
        // LevelRecord, which did not exist before, is gone rather than empty.
        EXPECT_EQ(save.store.GetInt("Level"), 1);
        EXPECT_FALSE(save.store.HasKey("LevelRecord"));
        EXPECT_EQ(save.store.GetInt("SessionCounter"), 3) << "what was waiting before the payment still waits";
        EXPECT_TRUE(save.store.HasUnsavedChanges());

        // Lifts both limits, whichever of them this case had set.
        save.database->Exec("PRAGMA max_page_count = 1000000; PRAGMA query_only = 0");
        // 100 + 50 makes the 150 below. The waiting SessionCounter goes to disk in this same
        // commit, as nothing else asks for a save.
        EXPECT_TRUE(save.wallet.AddFunds(50, [&] { save.store.SetInt("Level", 2); }));
        engine::Log::CloseFile();
        OtherProgram reader(save.File());
        EXPECT_EQ(reader.Balance(), 150);
        EXPECT_EQ(reader.Key("Level"), 2);
        EXPECT_EQ(reader.Key("SessionCounter"), 3);
        EXPECT_EQ(LinesWith(save.dir / "bimbly.log", "cannot write the save"), 1) << "said once, not at every try";
        EXPECT_EQ(LinesWith(save.dir / "bimbly.log", "is written again"), 1);
    }
}

// Another program holding the save's write lock: the game neither waits nor drops the change;
// the autosave writes it once the lock is let go.
TEST(SaveCommit, ASaveBusyWithAnotherProgramsWriteKeepsTheChangeAndNoFrameWaits) {
    // Declared first so that it is destroyed last, after the runtime whose database uses it.
    test::WatchedDisk disk;
    const test::TempDir dir("save-busy");
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    options.dataDir = dir.Path();
    test::TestRuntime t({.headless = true}, options);
    engine::StoreAutosave::For(t.runtime);
    engine::WalletStore& wallet = engine::WalletStore::For(t.runtime);
    engine::KeyValueStore& store = engine::Storage::For(t.runtime).GetStore();
    t.Step();
    OtherProgram other(dir / "save.db");
    // BEGIN IMMEDIATE takes the write lock at once, and the open transaction keeps it until the
    // COMMIT below.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE; CREATE TABLE theirs (x)"));
    disk.Reset();

    EXPECT_TRUE(wallet.AddFunds(30, [&] { store.SetInt("CoinCollector_coinsEarned", 0); })) << "kept, not refused";
    store.SetInt("SessionCounter", 5);
    t.StepSeconds(3.0);
    EXPECT_EQ(disk.FrameSleeps(), 0) << "no frame waited for the lock";
    EXPECT_EQ(wallet.Balance(), 30);
    EXPECT_TRUE(store.HasUnsavedChanges());

    ASSERT_TRUE(other.Exec("COMMIT"));
    // Nothing asks for a save here: stepping the frames must bring the autosave round within 1.5 s
    // of the lock coming free.
    t.StepSeconds(1.5);
    EXPECT_FALSE(store.HasUnsavedChanges());
    OtherProgram reader(dir / "save.db");
    EXPECT_EQ(reader.Balance(), 30);
    EXPECT_EQ(reader.Key("CoinCollector_coinsEarned"), 0);
    EXPECT_EQ(reader.Key("SessionCounter"), 5);
}

// However slow the disk, commits made during frames never sync it: that is left to the
// checkpoint thread, so a busy disk costs a frame nothing.
TEST(SaveCommit, CommitsDuringFramesNeverSyncTheDisk) {
    test::WatchedDisk disk;
    FileSave save;
    // Drops what opening the save has counted, so that only the commits of the loop are measured.
    disk.Reset();
    const std::string record(3000, 'r');
    // Odd rounds pay one coin and even rounds commit the store alone, so 600 rounds make 300
    // payments. The round's number at the end of the record makes each value new, so there is
    // always something to write.
    for (int i = 0; i < 600; ++i) {
        save.store.SetString("PlayerInfoJsonData", record + std::to_string(i));
        // The checkpoint thread's own moment with the lock makes a commit wait for the next one, never fail.
        if (i % 2) ASSERT_TRUE(save.wallet.AddFunds(1));
        else ASSERT_NE(save.store.Commit(), engine::SaveOutcome::Failed);
    }
    EXPECT_EQ(disk.FrameSyncs(), 0);
    EXPECT_EQ(save.wallet.Balance(), 300);
}
