/*
 * Keeps no count of its own: reads, writes and uses all go through the wallet's count for the
 * item's id.
 */
#include "game/economy/ConsumableObject.h"

#include <algorithm>

#include "engine/storage/WalletStore.h"
#include "game/economy/CoinPurchase.h"

int ConsumableObject::quantity() const { return Wallet().ItemCount(PurchasedID()); }

void ConsumableObject::quantity(int value) {
    // Only the difference reaches the wallet: from 5, storing 3 removes 2; from 0, a use asks for
    // -1, is raised to 0 and changes nothing.
    const int change = std::max(value, 0) - quantity();
    if (change > 0) Wallet().AddItem(PurchasedID(), change);
    if (change < 0) Wallet().RemoveItem(PurchasedID(), -change);
}

int ConsumableObject::usesPerPurchase() {
    const ItemDefinition* item = IAPObject();
    return item ? item->usesPerPurchase : 1;
}

void ConsumableObject::Purchase() {
    if (MaySell()) Purchase(Price());
}

bool ConsumableObject::Purchase(int price) { return MaySell() && CoinPurchase::Pay(PurchasedID(), usesPerPurchase(), price); }

void ConsumableObject::OnUse() { quantity(quantity() - 1); }
