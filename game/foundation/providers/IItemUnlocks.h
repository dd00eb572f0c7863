#pragma once
#include <string>
#include <vector>

/// A catalogue item that a level unlocks.
struct LevelUnlock {
    std::string itemId;
    /// Asset path of its picture.
    std::string picture;
    int level = 0;
};

/// The item catalogue as the level ladder reads its gifts.
class IItemUnlocks {
public:
    virtual ~IItemUnlocks() = default;
    /// Every item with an unlock level, in the catalogue's order.
    virtual std::vector<LevelUnlock> LevelUnlocks() const = 0;
};
