#pragma once

/// A reward that may be due: the first-run gift, the daily bonus.
class IReward {
public:
    virtual ~IReward() = default;
    /// True when the reward is due now.
    virtual bool HasCompleted() = 0;
    virtual void GiveReward() = 0;
};
