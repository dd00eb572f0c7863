/*
 * Makes a new reward object for each request, and serves as the runtime's IRewards unless one is
 * already there.
 */
#include "game/economy/bonuses/BonusRewards.h"

#include "engine/core/Runtime.h"
#include "game/economy/bonuses/DailyBonus.h"
#include "game/economy/bonuses/InitialCoinsGiveaway.h"

void BonusRewards::Install(engine::Runtime& runtime) {
    if (!runtime.Get<IRewards>()) runtime.Own<BonusRewards, IRewards>(std::make_unique<BonusRewards>());
}

// The leading :: picks the class; inside BonusRewards the bare name means this method.
std::unique_ptr<IReward> BonusRewards::InitialCoinsGiveaway() { return std::make_unique<::InitialCoinsGiveaway>(); }

std::unique_ptr<IReward> BonusRewards::DailyBonus(const std::string& coinsImage) { return std::make_unique<::DailyBonus>(coinsImage); }
