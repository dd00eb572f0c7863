/*
 * Runs two runtimes one after the other on the same data folder; the second must read back what
 * the first wrote. One component writes during its quit callback, so the test holds only if the
 * store is saved after that callback has run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestRuntime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/WalletStore.h"

namespace {

struct WritesOnTheWayOut : engine::Component {
    void OnApplicationQuit() override { engine::Storage::For(GetRuntime()).GetStore().SetInt("late", 7); }
};

engine::RuntimeOptions InFolder(const std::filesystem::path& dir) {
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    options.dataDir = dir;
    return options;
}

}  // namespace

TEST(Storage, WhatTheGameWritesWhileQuittingReachesTheDiskAndTheNextRunReadsIt) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("bimbly-storage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        test::TestRuntime t({.headless = true}, InFolder(dir));
        t.Create("writer").AddComponent<WritesOnTheWayOut>();
        engine::WalletStore::For(t.runtime).AddFunds(5);
        t.runtime.NotifyQuit();
        EXPECT_FALSE(engine::Storage::For(t.runtime).GetStore().HasUnsavedChanges());
        ASSERT_FALSE(t.Events("store_flush").empty());
        // Only "late" is counted; the 5 coins do not pass through the key-value store.
        EXPECT_EQ(t.Events("store_flush").back()["keys"], 1);
    }
    {
        test::TestRuntime t({.headless = true}, InFolder(dir));
        EXPECT_EQ(engine::Storage::For(t.runtime).GetStore().GetInt("late"), 7);
        EXPECT_EQ(engine::WalletStore::For(t.runtime).Balance(), 5);
    }
    std::filesystem::remove_all(dir);
}
