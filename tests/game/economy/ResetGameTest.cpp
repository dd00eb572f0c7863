/*
 * Checks that LocalStorage::ResetGame removes bought items and the session's opened scenes, and
 * leaves free items, unknown items, the balance and saved values as they were.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/ItemCatalogue.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/LocalStorage.h"

TEST(ResetGame, TakesBackWhatWasBoughtWithCoinsAndKeepsTheFreeItemsTheCoinsAndTheSave) {
    test::TestRuntime t;
    ItemCatalogue::For(t.runtime);
    engine::WalletStore& wallet = engine::WalletStore::For(t.runtime);
    // Two free defaults (one consumable), two bought (one consumable), one the catalogue does not know.
    for (const auto& [id, count] : {std::pair{"BlueBrush", 1}, {"MintPaste", 4}, {"GreenBrush", 1}, {"Banana", 3}, {"Mystery", 1}})
        wallet.AddItem(id, count);
    wallet.AddFunds(120);
    LocalStorage::SetInt("Level", 31);
    CurrentSessionStats::AddScene("Brushing");

    LocalStorage::ResetGame();

    // Bought items go entirely, Banana with all 3 of its uses, while the kept ones retain their
    // counts, such as the 4 of MintPaste.
    EXPECT_EQ(wallet.OwnedItems(), (std::vector<std::pair<std::string, int>>{{"BlueBrush", 1}, {"MintPaste", 4}, {"Mystery", 1}}));
    EXPECT_EQ(wallet.Balance(), 120);
    EXPECT_EQ(LocalStorage::GetInt("Level", 0), 31);
    EXPECT_FALSE(CurrentSessionStats::IsOpened("Brushing"));
}
