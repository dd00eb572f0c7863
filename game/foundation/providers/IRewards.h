#pragma once
#include <memory>
#include <string>

#include "game/foundation/IReward.h"

/// The bonus code: the rewards of a run's first visit to the home scene.
class IRewards {
public:
    virtual ~IRewards() = default;
    /// The first-run gift; nothing when there is none.
    virtual std::unique_ptr<IReward> InitialCoinsGiveaway() = 0;
    /// The daily bonus, its dialog showing `coinsImage`; nothing when there is none.
    virtual std::unique_ptr<IReward> DailyBonus(const std::string& coinsImage) = 0;
};
