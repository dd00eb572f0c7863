#pragma once
#include <optional>
#include <string>

class PurchaseableObject;

/// Buying an item with coins, the one rule and the one payment for every place that sells one
/// (the showcase, a level's details, a collection's free default item): an item bought early,
/// below its unlock level, costs twice its price, and the coins and the item change hands in
/// one commit.
namespace CoinPurchase {
/// `price`, or twice it while `playerLevel` is below `unlockLevel`.
int Cost(int price, std::optional<int> unlockLevel, int playerLevel);
/// The item's cost at `playerLevel`; more of an item owned costs its price.
int Cost(PurchaseableObject& item, int playerLevel);
/// Takes `cost` and hands over `count` of `itemId` (none when `count` is 0) in one commit.
/// False, with the wallet untouched, when the balance does not cover it or the save refused it.
bool Pay(const std::string& itemId, int count, int cost);
/// Buys when the item is in the catalogue, may be bought now (not owned, or more are allowed)
/// and the balance covers the cost, exactly enough included: pays, then records the purchase.
/// False, with the wallet untouched, otherwise.
bool Buy(PurchaseableObject& item, int playerLevel);
}  // namespace CoinPurchase
