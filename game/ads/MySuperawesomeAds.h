#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/ads/AdIds.h"
#include "game/ads/IInterestialAds.h"
#include "game/ads/RetryDelay.h"
#include "game/ads/SuperawesomeAds.h"

/// The children's network under the ad manager: its interstitial and its video. It hears only
/// the ends of the shows it started itself (the break service's adapters use the same network).
class MySuperawesomeAds : public engine::Component, public IInterestialAds, public IRewardVideoAds {
public:
    static int interstitalPlacementId();
    static int videoPlacementId() { return zep::ads::DirectPlacements::VideoPlacementId; }

    /// Plays the video instead when one is ready.
    void ShowInterestialAd() override;
    bool IsInterestialReady() override;
    void ShowRewardVideo() override;
    bool IsRewardVideoReady() override;

    void RequestInterestialAd();
    void RequestRewardVideo();

protected:
    void OnStart() override;

private:
    void OnEvent(zep::ads::networks::AdKind kind, zep::ads::SuperawesomeAds::SAEvent event);

    std::unique_ptr<zep::ads::SuperawesomeAds::RouterSide> interstitialSide_, videoSide_;
    zep::ads::RetryDelay interstitialRetry_, videoRetry_;
    bool videoWatched_ = false;
};
