/*
 * Checks a wallet of balances, item counts and player data that stores each change in the database
 * as it is made. The fixture tests run it inside a headless runtime, where balance changes also
 * show up as trace events. The others build a WalletStore straight on a database file and open
 * that file again to see what was stored, also after raw SQL has put negative numbers into it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/storage/Database.h"
#include "engine/storage/WalletStore.h"

namespace {

// Spelled out: the fixture's designated-initialiser default trips -Wmissing-field-initializers.
engine::EngineSetup Headless() {
    engine::EngineSetup setup;
    setup.headless = true;
    return setup;
}

struct WalletFixture : ::testing::Test {
    // Declared before wallet because members are built in order and wallet refers to the store
    // belonging to this runtime.
    test::TestRuntime rt{Headless()};
    engine::WalletStore& wallet = engine::WalletStore::For(rt.runtime);
};

TEST_F(WalletFixture, BalanceStartsAtZeroAndTracesEveryChange) {
    EXPECT_EQ(wallet.Balance(), 0);
    EXPECT_TRUE(wallet.AddFunds(25));
    // AddFunds clamps: 25 - 100 ends at 0 and still returns true. SpendFunds refuses when the
    // balance is short, and the refusal leaves no trace line, so two events are expected.
    EXPECT_TRUE(wallet.AddFunds("coins", -100));
    EXPECT_EQ(wallet.Balance(), 0) << "a debit never takes the balance below zero";
    EXPECT_FALSE(wallet.SpendFunds("coins", 1));
    auto lines = rt.Events("coins");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["balance"], 25);
    EXPECT_EQ(lines[1]["balance"], 0);
    EXPECT_EQ(&engine::WalletStore::Current(), &wallet);
}

TEST_F(WalletFixture, ListenerThatWritesDuringTheEventIsAnnouncedAfterwards) {
    std::vector<int> seenByFirst, seenBySecond;
    wallet.Changed.Subscribe([&] {
        seenByFirst.push_back(wallet.Balance());
        // The test for 10 also ends the recursion: on the nested change the balance is 15 and
        // nothing more is added.
        if (wallet.Balance() == 10) wallet.AddFunds(5);  // a bonus on the first payment
    });
    wallet.Changed.Subscribe([&] { seenBySecond.push_back(wallet.Balance()); });
    // The balance becomes 10, the first listener reads 10 and adds 5, then the second reads 15.
    // Only after that is the bonus announced, and both read 15 once more.
    wallet.AddFunds(10);
    EXPECT_EQ(wallet.Balance(), 15);
    // Both listeners hear both changes; the second already sees the bonus on the first raise,
    // because the bonus was committed at once.
    EXPECT_EQ(seenByFirst, (std::vector<int>{10, 15}));
    EXPECT_EQ(seenBySecond, (std::vector<int>{15, 15}));
    wallet.AddFunds(1);
    EXPECT_EQ(seenBySecond, (std::vector<int>{15, 15, 16})) << "a change after the nested one is announced too";
}

TEST_F(WalletFixture, ItemsAndPlayerDataKeepCountsAndKinds) {
    wallet.AddItem("Brush1");
    wallet.AddItem("Brush1", 2);
    EXPECT_EQ(wallet.ItemCount("Brush1"), 3);
    wallet.RemoveItem("Brush1", 1);
    EXPECT_EQ(wallet.ItemCount("Brush1"), 2);
    // Without a count the whole remaining stock of 2 goes at once, not a single piece.
    wallet.RemoveItem("Brush1");
    EXPECT_FALSE(wallet.IsOwned("Brush1"));

    EXPECT_TRUE(wallet.SetPlayerData("Selected", "Brush2"));
    EXPECT_TRUE(wallet.SetPlayerData("Uses", 3));
    // Text and numbers are accepted and keep their JSON kind; an array is refused and leaves
    // nothing under its key.
    EXPECT_FALSE(wallet.SetPlayerData("Bad", nlohmann::json::array({1})));
    EXPECT_EQ(wallet.PlayerData("Selected"), nlohmann::json("Brush2"));
    EXPECT_EQ(wallet.PlayerData("Uses"), nlohmann::json(3));
    EXPECT_FALSE(wallet.PlayerData("Bad"));
}

TEST(WalletStore, EveryChangeIsOnDiskWithoutAnyFlush) {
    const test::TempDir dir("wallet");
    {
        auto database = engine::Database::Open(dir / "save.db");
        // Declared after the database it is built on, so the wallet is destroyed first. The null
        // shows that it needs no more than the database to store its changes.
        engine::WalletStore wallet(*database, nullptr);
        wallet.AddFunds(40);
        wallet.AddItem("Toothpaste", 2);
        wallet.SetPlayerData("Toothpaste_selected", 1);
    }
    {
        auto database = engine::Database::Open(dir / "save.db");
        engine::WalletStore wallet(*database, nullptr);
        EXPECT_EQ(wallet.Balance(), 40);
        EXPECT_EQ(wallet.ItemCount("Toothpaste"), 2);
        EXPECT_EQ(wallet.PlayerData("Toothpaste_selected"), nlohmann::json(1));
    }
}

TEST(WalletStore, AScribbledSaveWithValuesBelowZeroReadsAsZeroAndIsWrittenBack) {
    const auto dir = std::filesystem::temp_directory_path() / ("wallet-scribbled-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto database = engine::Database::Open(dir / "save.db");
        engine::WalletStore wallet(*database, nullptr);
        wallet.AddItem("MintPaste", 3);
        // MintPaste already has a row, so it is updated; nothing was paid in, so the balance row
        // is inserted. BlueBrush is a valid row beside the bad ones, to show that the repair does
        // not wipe the whole table.
        ASSERT_TRUE(database->Exec("UPDATE wallet_items SET count = -4 WHERE item = 'MintPaste';"
                                   "INSERT INTO wallet_items (item, count) VALUES ('BlueBrush', 1);"
                                   "INSERT INTO wallet_balance (currency, amount) VALUES ('coins', -250);"));
    }
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first read" : "after the rewrite");
        auto database = engine::Database::Open(dir / "save.db");
        engine::WalletStore wallet(*database, nullptr);
        EXPECT_EQ(wallet.Balance(), 0);
        EXPECT_EQ(wallet.ItemCount("MintPaste"), 0);
        EXPECT_EQ(wallet.ItemCount("BlueBrush"), 1) << "sound values stay";
        wallet.AddFunds(10);
        EXPECT_EQ(wallet.Balance(), 10) << "counting starts from 0, not from the scribble";
        // Back to 0, so that the second pass can expect the same numbers as the first.
        wallet.SetBalance(engine::WalletStore::COINS, 0);
    }
    {
        // No WalletStore is built here, so its handling of negative values on reading cannot hide
        // one that is still in the file.
        auto database = engine::Database::Open(dir / "save.db");
        // The insert fails its check if any value below zero is still on disk.
        EXPECT_TRUE(database->Exec("CREATE TEMP TABLE scribbles (n INTEGER CHECK (n = 0));"
                                   "INSERT INTO scribbles SELECT (SELECT COUNT(*) FROM wallet_items WHERE count < 0) +"
                                   " (SELECT COUNT(*) FROM wallet_balance WHERE amount < 0);"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
