/*
 * Prices an item for the player's level and carries out its sale. Buy runs the checks and hands
 * the cost to the item's own Purchase(cost), which for both kinds of item comes back to Pay. Pay
 * tests the balance again, because items also reach it without going through Buy.
 */
#include "game/economy/CoinPurchase.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/PurchaseableObject.h"

namespace CoinPurchase {

// With price 30 and unlock level 5, a player at level 4 pays 60 and one at level 5 pays 30.
int Cost(int price, std::optional<int> unlockLevel, int playerLevel) {
    return unlockLevel && playerLevel < *unlockLevel ? 2 * price : price;
}

int Cost(PurchaseableObject& item, int playerLevel) {
    // More of an item already owned is never early.
    if (item.IsPurchased()) return item.Price();
    const int unlockLevel = item.GetUnlockLevel();
    return Cost(item.Price(), unlockLevel >= 0 ? std::optional<int>(unlockLevel) : std::nullopt, playerLevel);
}

bool Pay(const std::string& itemId, int count, int cost) {
    engine::WalletStore& wallet = engine::WalletStore::Current();
    if (wallet.Balance() < cost) {
        engine::Log::Info("items", "not enough coins for " + itemId);
        return false;
    }
    return wallet.SpendFunds(engine::WalletStore::COINS, cost, count > 0 ? itemId : std::string(), count);
}

bool Buy(PurchaseableObject& item, int playerLevel) {
    if (!item.IsForSale()) return false;
    if (item.IsPurchased() && !item.CanPurchaseMultiple()) return false;
    // Worked out before the purchase: once the item is owned, Cost gives the plain price and the
    // early doubling is lost.
    const int cost = Cost(item, playerLevel);
    if (engine::WalletStore::For(item.GetRuntime()).Balance() < cost) {
        engine::Log::Info("items", "not enough coins for " + item.PurchasedID());
        return false;
    }
    if (!item.Purchase(cost)) return false;
    item.OnPurchase();
    return true;
}

}  // namespace CoinPurchase
