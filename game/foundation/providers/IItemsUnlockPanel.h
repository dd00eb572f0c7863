#pragma once
#include <vector>

#include "game/foundation/providers/IItemUnlocks.h"

/// One level as its details show it: its number, what completing it pays and what it unlocks.
struct LevelDetails {
    int levelID = 0;
    /// Coins, before the bonus.
    int completionAmount = 0;
    bool hasBonus = false;
    std::vector<LevelUnlock> items;
};

/// The level details panel that the level ladder opens when a level is tapped.
class IItemsUnlockPanel {
public:
    virtual ~IItemsUnlockPanel() = default;
    virtual void Show(const LevelDetails& level) = 0;
    /// Closes it when open (the ladder under it closes).
    virtual void Hide() = 0;
};
