/*
 * Opens save files in good, damaged, busy and misshapen states and checks what becomes of the
 * data. Each test works in its own temporary folder, writes a file as raw bytes or through the
 * database, opens it again, and then looks at the handle, the folder and the stored session count.
 * That one number, under "SessionCounter", is the progress that must survive. Handles are kept in
 * inner scopes on purpose: an open handle holds the save, so it must be gone before the next open
 * can see the file as free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

namespace {
namespace fs = std::filesystem;

/// A data folder of its own, removed with everything in it.
struct SaveDir {
    test::TempDir dir;
    explicit SaveDir(const std::string& name) : dir("db-" + name) {}
    fs::path File() const { return dir / "save.db"; }
    // Counts by the ".corrupt-" mark in the file name, so lock files and the save itself do not
    // add to it.
    int SetAsideCount() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            count += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        return count;
    }
};

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the next line opens the file. Earlier content is replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The 200 fillers of 100 characters come to at least 20,000 bytes, which spreads the save over
// several 4096-byte pages and gives the damage test a page to ruin.
void MakeSave(const fs::path& file, int sessions) {
    auto db = engine::Database::Open(file);
    engine::KeyValueStore store(*db);
    store.SetInt("SessionCounter", sessions);
    for (int i = 0; i < 200; ++i) store.SetString("filler" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store.Save());
}

// Opens the file anew instead of asking a live store, so it tells what was really saved and not
// what a store still keeps in memory.
std::optional<int> StoredSessions(const fs::path& file) {
    auto db = engine::Database::Open(file);
    return engine::KeyValueStore(*db).GetInt("SessionCounter");
}
}  // namespace

TEST(Database, OnlyAFileSqliteFindsDamagedIsSetAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool damaged;
    };
    const Case cases[] = {
        {"crayon scribbles", [](const fs::path& f) { WriteBytes(f, "this is not a database, just crayon scribbles"); }, true},
        {"a damaged page",
         [](const fs::path& f) {
             MakeSave(f, 3);
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Overwrites bytes 4096 to 8191, the second page. The first page, with SQLite's
             // header, stays whole, so the file still looks like a database and the damage shows
             // only when its content is read.
             bytes.replace(4096, 4096, std::string(4096, '\xAB'));
             WriteBytes(f, bytes);
         },
         true},
        {"an empty file", [](const fs::path& f) { WriteBytes(f, ""); }, false},
        {"a folder where the file should be", [](const fs::path& f) { fs::create_directory(f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveDir save("health");
        c.make(save.File());
        auto db = engine::Database::Open(save.File());
        // An empty file is a valid new database to SQLite, and a folder cannot be opened but is
        // not a damaged save, so neither may be moved away.
        EXPECT_EQ(db->SetAsideFile().has_value(), c.damaged);
        EXPECT_EQ(save.SetAsideCount(), c.damaged ? 1 : 0);
        EXPECT_TRUE(fs::exists(save.File())) << "a damaged save is replaced by a fresh one, any other is left in place";
    }
}

TEST(Database, ASaveInUseIsNeitherSetAsideNorWrittenWhileHeld) {
    struct Case {
        const char* name;
        // Holds the save the way another process would, for as long as the returned handle lives.
        std::function<std::unique_ptr<engine::Database>(const fs::path&)> hold;
        // Another program's write ends and the run writes what it kept; another copy of the game
        // keeps the save to itself.
        bool writesOnceLetGo;
    };
    const Case cases[] = {
        {"another copy of the game", [](const fs::path& f) { return engine::Database::Open(f); }, false},
        {"another program in the middle of a write",
         [](const fs::path& f) {
             auto holder = engine::Database::Open(f);
             // An exclusive transaction keeps other connections from writing until it ends, which
             // here happens when the handle is destroyed.
             holder->Exec("BEGIN EXCLUSIVE");
             // Not the game: it holds SQLite's lock without the game's lock file.
             fs::path lock = f;
             // The += changes the copied path in place, giving save.db.lock. With that file gone,
             // the next Open is stopped only by SQLite's own lock, as it would be by a foreign
             // program.
             fs::remove(lock += ".lock");
             return holder;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveDir save("busy");
        MakeSave(save.File(), 7);
        {
            // The scope ends before the last checks, so both handles are closed by then and the
            // stored count is read from a free file.
            auto holder = c.hold(save.File());
            auto second = engine::Database::Open(save.File(), 50);
            // With another copy of the game holding the save, the second handle works in memory
            // for good. With a foreign write it stays tied to the file and can still write later.
            EXPECT_EQ(second->InMemory(), !c.writesOnceLetGo);
            EXPECT_FALSE(second->SetAsideFile().has_value());
            engine::KeyValueStore store(*second);
            EXPECT_EQ(store.GetInt("SessionCounter"), 7) << "the progress shows";
            store.SetInt("SessionCounter", 99);
            // The result is left unchecked at this point; what matters is that the file still says
            // 7, which the next line reads.
            store.Save();
            EXPECT_EQ(StoredSessions(save.File()), 7) << "nothing written while the save is held";
            holder.reset();
            // For the foreign write this is the save that puts 99 on disk. For the other copy
            // nothing reaches the file, yet the call must still succeed.
            EXPECT_TRUE(store.Save()) << "saving nothing is not an error to report again and again";
        }
        EXPECT_EQ(save.SetAsideCount(), 0);
        EXPECT_EQ(StoredSessions(save.File()), c.writesOnceLetGo ? 99 : 7);
    }
}

// The two rounds run so close together that a name built from the second alone could repeat, and
// the later file would then replace the earlier. Both contents are read back to show that neither
// was lost.
TEST(Database, TwoDamagedSavesSetAsideInOneSecondAreBothKept) {
    const SaveDir save("twice");
    std::vector<fs::path> aside;
    for (const char* scribble : {"first scribbles", "second scribbles"}) {
        WriteBytes(save.File(), scribble);
        auto db = engine::Database::Open(save.File());
        ASSERT_TRUE(db->SetAsideFile().has_value());
        aside.push_back(*db->SetAsideFile());
    }
    ASSERT_NE(aside[0], aside[1]);
    EXPECT_EQ(ReadBytes(aside[0]), "first scribbles");
    EXPECT_EQ(ReadBytes(aside[1]), "second scribbles");
}

TEST(Database, AKeyValueTableOfTheWrongShapeIsRebuiltOrSetAside) {
    struct Case {
        const char* name;
        const char* sql;
        std::optional<int> sessions;  // nothing: the file cannot be mended and is set aside
    };
    // Where a key is written twice the later row wins, so 3 and then 4 gives 4. A table can be
    // mended as long as it has key and value columns, even when it is really a view.
    const Case cases[] = {
        {"no kind column, a key written twice",
         "CREATE TABLE kv (key TEXT, value); INSERT INTO kv VALUES ('SessionCounter', 3), ('SessionCounter', 4);", 4},
        {"no primary key", "CREATE TABLE kv (key TEXT, kind INTEGER, value); INSERT INTO kv VALUES ('SessionCounter', 0, 5);", 5},
        {"a view in the table's place",
         "CREATE TABLE old (k TEXT, v); INSERT INTO old VALUES ('SessionCounter', 6);"
         "CREATE VIEW kv AS SELECT k AS key, v AS value FROM old;",
         6},
        {"other columns only", "CREATE TABLE kv (a, b); INSERT INTO kv VALUES (1, 2);", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveDir save("schema");
        {
            auto db = engine::Database::Open(save.File());
            // The first Open has already made a proper kv table, so it is dropped before the
            // misshapen one takes its name. Closing this handle makes the next Open meet the odd
            // shape as it would at a new start.
            ASSERT_TRUE(db->Exec(std::string("DROP TABLE kv;") + c.sql));
        }
        {
            auto db = engine::Database::Open(save.File());
            EXPECT_EQ(db->SetAsideFile().has_value(), !c.sessions.has_value());
            engine::KeyValueStore store(*db);
            EXPECT_EQ(store.GetInt("SessionCounter"), c.sessions);
            store.SetInt("SessionCounter", 10);
            EXPECT_TRUE(store.Save());
            // SQLite refuses a unique index when two rows share a key, so making one serves as the
            // test for duplicates. It is dropped again at once to leave the file's shape as it
            // was.
            EXPECT_TRUE(db->Exec("CREATE UNIQUE INDEX one_row_a_key ON kv (key); DROP INDEX one_row_a_key;"))
                << "a save never adds a second row for a key";
        }
        EXPECT_EQ(StoredSessions(save.File()), 10);
    }
}

// A log shared for help names the data folder without the user's name in it.
TEST(Database, TheLogNamesTheSaveWithTheHomeFolderAsATilde) {
    const SaveDir home("home");
    const char* before = std::getenv("HOME");
    const std::string kept = before ? before : "";
    ::setenv("HOME", home.dir.Path().c_str(), 1);
    const fs::path log = home.dir / "bimbly.log";
    engine::Log::OpenFile(log);
    const fs::path file = home.dir / ".local/share/bimbly-boy/save.db";
    {
        // The second handle opens while the first still holds the save, so the messages of a busy
        // save go into the log as well and are searched for the full path too.
        auto first = engine::Database::Open(file);
        auto second = engine::Database::Open(file);
    }
    // Closed before reading so that buffered lines are in the file. HOME is put back before the
    // expectations, and is unset again if it was not set at the start.
    engine::Log::CloseFile();
    if (before) ::setenv("HOME", kept.c_str(), 1);
    else ::unsetenv("HOME");
    const std::string text = ReadBytes(log);
    EXPECT_NE(text.find("using ~/.local/share/bimbly-boy"), std::string::npos) << text;
    EXPECT_EQ(text.find(home.dir.Path().string()), std::string::npos) << text;
}
