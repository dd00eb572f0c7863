/*
 * Sells an item by checking that it may be bought, working out the cost for the player's level,
 * comparing it with the balance and only then purchasing. The cost is computed once, so the amount
 * checked is the amount passed on to the item.
 */
#include "game/economy/CoinPurchase.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/PurchaseableObject.h"

namespace CoinPurchase {

int Cost(PurchaseableObject& item, int playerLevel) {
    const int price = item.Price();
    // At price 50 and unlock level 5, a level 4 player pays 100 and a level 5 player 50.
    return playerLevel < item.GetUnlockLevel() ? 2 * price : price;
}

bool Buy(PurchaseableObject& item, int playerLevel) {
    if (!item.IsForSale()) return false;
    if (item.IsPurchased() && !item.CanPurchaseMultiple()) return false;
    const int cost = Cost(item, playerLevel);
    if (engine::WalletStore::For(item.GetRuntime()).Balance() < cost) {
        engine::Log::Info("items", "not enough coins for " + item.PurchasedID());
        return false;
    }
    item.Purchase(cost);
    item.OnPurchase();
    return true;
}

}  // namespace CoinPurchase
