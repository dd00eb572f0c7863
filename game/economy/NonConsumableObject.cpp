/*
 * Sells an item for good: ownership goes into the wallet before the price comes out, so an item
 * the wallet refuses costs nothing.
 */
#include "game/economy/NonConsumableObject.h"

#include "engine/storage/WalletStore.h"

bool NonConsumableObject::IsPurchased() { return Wallet().IsOwned(PurchasedID()); }

void NonConsumableObject::Purchase() {
    if (MaySell()) Purchase(Price());
}

void NonConsumableObject::Purchase(int price) {
    if (!MaySell()) return;
    engine::WalletStore& wallet = Wallet();
    if (!wallet.IsOwned(PurchasedID()) && !wallet.AddItem(PurchasedID())) return;
    wallet.AddFunds(engine::WalletStore::COINS, -price);
}
