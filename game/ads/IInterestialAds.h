#pragma once

/// A component under the ad manager that shows interstitials.
class IInterestialAds {
public:
    virtual ~IInterestialAds() = default;
    virtual void ShowInterestialAd() = 0;
    virtual bool IsInterestialReady() = 0;
};

/// A component under the ad manager that shows rewarded videos.
class IRewardVideoAds {
public:
    virtual ~IRewardVideoAds() = default;
    virtual void ShowRewardVideo() = 0;
    virtual bool IsRewardVideoReady() = 0;
};
