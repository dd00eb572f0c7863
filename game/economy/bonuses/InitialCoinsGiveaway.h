#pragma once
#include "game/foundation/IReward.h"

/// The first-run gift: 500 coins, due until the child has accepted them once.
class InitialCoinsGiveaway : public IReward {
public:
    static constexpr const char* CLAIMED_KEY = "InitialCoinsClaimed";
    static constexpr int COINS = 500;

    /// True while the gift was never accepted.
    bool HasCompleted() override;
    /// The gift's dialog; accepting pays the coins, marks the gift claimed, saves at once and
    /// lets the home boy move again.
    void GiveReward() override;

private:
    // What accepting does; also the way out when there are no dialogs to ask.
    static void Accept();
};
