#pragma once
#include "engine/core/ScopedSubscription.h"
#include "game/economy/rewards/RewardTask.h"

/// Watch a video, win coins. Can be done while the ad manager has an ad and the parents allow
/// videos for coins; the coins come after the ad has closed and the child has claimed them.
/// Past today's limit a tap brings the boy's "come back tomorrow" instead of a video.
class WatchAdReward : public RewardTask, public ITaskCompleteCheck, public IRequireInternet {
public:
    /// Kept from the ad manager's reports.
    bool isAdReady = false;

    bool IsTaskAvailable() override;
    /// Asks for an ad, a rewarded video first; the task stays off until it is over.
    void StartTask() override;
    /// The ad has closed: the claim dialog, then the coins.
    void OnTaskComplete() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // Listened to for the task's whole life, not only while its page shows: the ad manager
    // reports changes only, and a page opened later must not show a stale state.
    void ListenToAds();
    void OnAdReady(bool ready);

    engine::ScopedSubscription adReady_;
    bool listening_ = false;
};
