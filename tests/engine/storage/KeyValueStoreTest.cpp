/*
 * Writes values through a KeyValueStore, closes the database and opens the same file again to see
 * what a restart would find. A second test puts junk bytes where the database belongs and checks
 * that opening it sets the file aside and still gives a store that saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"

TEST(KeyValueStore, WritesReachTheDiskOnlyOnSave) {
    const test::TempDir dir("kv-save");
    {
        // The inner scope closes the database before it is opened again below, so the later reads
        // come from disk.
        auto db = engine::Database::Open(dir / "save.db");
        engine::KeyValueStore store(*db);
        store.SetInt("kept", 3);
        store.SetFloat("fill", 0.1f);
        store.SetString("name", "Bimbly");
        int saved = -1;
        store.Saved.Subscribe([&](int n) { saved = n; });
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(saved, 3);
        // No Save follows these two changes, so after reopening "lost" is absent and "name" still
        // has its value.
        store.SetInt("lost", 1);
        store.DeleteKey("name");
    }
    auto db = engine::Database::Open(dir / "save.db");
    engine::KeyValueStore store(*db);
    EXPECT_EQ(store.GetInt("kept"), 3);
    EXPECT_EQ(store.GetFloat("fill"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "Bimbly");
    EXPECT_FALSE(store.HasKey("lost"));
    EXPECT_FALSE(store.GetInt("fill").has_value()) << "a float is not read as an integer";
}

TEST(KeyValueStore, DamagedSaveIsMovedAsideNeverDeletedAndTheGameStartsFresh) {
    const test::TempDir dir("kv-corrupt");
    {
        std::ofstream junk(dir / "save.db", std::ios::binary);
        junk << "this is not a database, just crayon scribbles";
    }
    auto db = engine::Database::Open(dir / "save.db");
    ASSERT_TRUE(db->SetAsideFile().has_value());
    EXPECT_TRUE(std::filesystem::exists(*db->SetAsideFile()));
    EXPECT_NE(db->SetAsideFile()->filename().string().find("save.db.corrupt-"), std::string::npos);
    engine::KeyValueStore store(*db);
    store.SetInt("SessionCounter", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(db->InMemory());
}
