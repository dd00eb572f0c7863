#pragma once
#include <optional>
#include <string>

/// Owned once and for good, or owned as a count of uses.
enum class ItemKind { NonConsumable, Consumable };

/// One entry of the item catalogue: game data, read and never written.
struct ItemDefinition {
    /// The item's `Name` without spaces; also the phrase key of its name.
    std::string id;
    /// Asset path of its picture.
    std::string icon;
    /// Coins.
    int price = 0;
    /// The player level from which it sells at its normal price; none for every level.
    std::optional<int> unlockLevel;
    ItemKind kind = ItemKind::NonConsumable;
    /// Uses one purchase of a consumable gives.
    int usesPerPurchase = 1;
    /// Bought with coins: a reset of the game takes it away again. Unless the entry says, every
    /// item with a price is; a free one (a collection's default) is not.
    bool isVirtual = true;
    /// The scene the item is used in; empty for an item no scene needs.
    std::string scene;
};
