#pragma once
#include <memory>
#include <string>

#include "game/foundation/providers/IRewards.h"

namespace engine {
class Runtime;
}

/// The run's coin gifts as the first-session start-up asks for them: the first-run gift and
/// the daily bonus.
class BonusRewards : public IRewards {
public:
    /// Makes the run's provider of IRewards (once).
    static void Install(engine::Runtime& runtime);

    std::unique_ptr<IReward> InitialCoinsGiveaway() override;
    std::unique_ptr<IReward> DailyBonus(const std::string& coinsImage) override;
};
