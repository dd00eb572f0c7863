/*
 * Raises an item's tally by one in whichever list it is handed, appending an entry that starts at
 * 1 when the id is new to that list.
 */
#include "game/progress/ItemInfoManager.h"

#include <algorithm>
#include <cstdint>

void ItemInfoManager::Count(std::vector<ItemInfoData>& list, const std::string& itemId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ItemInfoData& d) { return d.itemId == itemId; });
    if (it != list.end())
        it->times += it->times < INT32_MAX;  // a count at its maximum stays there
    else
        list.push_back({itemId, 1});
}
