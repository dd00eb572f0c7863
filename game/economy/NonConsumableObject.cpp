/*
 * Ownership is read from the wallet at each call, so the object has no flag to keep in step.
 */
#include "game/economy/NonConsumableObject.h"

#include "engine/storage/WalletStore.h"
#include "game/economy/CoinPurchase.h"

bool NonConsumableObject::IsPurchased() { return Wallet().IsOwned(PurchasedID()); }

void NonConsumableObject::Purchase() {
    if (MaySell()) Purchase(Price());
}

bool NonConsumableObject::Purchase(int price) {
    // A count of 0 for an owned item takes the coins without adding a second copy.
    return MaySell() && CoinPurchase::Pay(PurchasedID(), Wallet().IsOwned(PurchasedID()) ? 0 : 1, price);
}
