#pragma once
#include <string>

#include "game/economy/rewards/RewardTask.h"
#include "game/ui/gate/ParentalGate.h"

/// Visit a link, win coins, once for good. The link opens only after a grown-up answers the
/// parental gate; the coins come when the game is back in front after the visit.
class ExternalURLReward : public RewardTask, public IAppResumeCheck {
public:
    /// The task's key in the save ("ExternalURLReward_" + id).
    std::string id;
    std::string link;
    /// Asset path of the picture in its claim dialog.
    std::string icon;
    /// Asks before the link opens.
    engine::Ref<ParentalGate> gate;

    /// Not yet rewarded, and no reward waiting to be claimed.
    bool IsTaskAvailable() override;
    /// Asks the gate; the task counts as started only once the link has opened.
    void StartTask() override;
    /// After a visit: the claim dialog; the reward is marked given together with the coins.
    void OnTaskComplete() override;

private:
    void Claim();

    bool visited_ = false;
    bool claimWaiting_ = false;
};
