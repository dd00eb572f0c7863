/*
 * Keeps three separate tallies of item ids with their counts. The public methods differ in the
 * list they hand to one shared counter, so an id that was bought and then used up has an entry in
 * two lists.
 */
#pragma once
#include <string>
#include <vector>

#include "game/progress/ItemInfoData.h"

/// Counts of the items bought with coins, used up and chosen.
class ItemInfoManager {
public:
    std::vector<ItemInfoData> itemsPurchased;
    std::vector<ItemInfoData> itemConsumed;
    std::vector<ItemInfoData> itemSelected;

    void ItemPurchased(const std::string& itemId) { Count(itemsPurchased, itemId); }
    void ItemConsumed(const std::string& itemId) { Count(itemConsumed, itemId); }
    void ItemSelected(const std::string& itemId) { Count(itemSelected, itemId); }

    bool operator==(const ItemInfoManager&) const = default;

private:
    static void Count(std::vector<ItemInfoData>& list, const std::string& itemId);
};
