#pragma once

class PurchaseableObject;

/// Buying an item with coins, the one rule for every place that sells one (the showcase, a
/// level's details): an item bought early, below its unlock level, costs twice its price.
namespace CoinPurchase {
/// The price, or twice it while `playerLevel` is below the item's unlock level.
int Cost(PurchaseableObject& item, int playerLevel);
/// Buys when the item is in the catalogue, may be bought now (not owned, or more are allowed)
/// and the balance covers the cost, exactly enough included: charges the cost, then records
/// the purchase. False, with the wallet untouched, otherwise.
bool Buy(PurchaseableObject& item, int playerLevel);
}  // namespace CoinPurchase
