#pragma once
#include <cstdint>
#include <string>

/// How many times an item was bought, used up or chosen.
struct ItemInfoData {
    std::string itemId;
    std::int32_t times = 0;

    bool operator==(const ItemInfoData&) const = default;
};
