#pragma once
#include "game/economy/rewards/RewardTask.h"

/// Play the mini games: opens their wall. The coins they win are claimed back at home, not here.
class MiniGamesReward : public RewardTask, public ITaskCompleteCheck {
public:
    /// While the game has a mini-games wall.
    bool IsTaskAvailable() override;
    void StartTask() override;
    void OnTaskComplete() override {}
};
