#pragma once
#include <functional>
#include <string>

#include "game/ads/IFullScreenAd.h"

namespace zep::ads::InternalAds {

/// The house promotion ("local"): the game's own panel, ready with or without a connection.
class InterstitialAd : public IInterestialAd {
public:
    explicit InterstitialAd(std::function<void()> onComplete);
    void ShowAd() override;
    bool IsAdReady() override { return true; }
    std::string Name() const override { return "local"; }
    bool IsHousePromotion() const override { return true; }

private:
    std::function<void()> onComplete_;
};

}  // namespace zep::ads::InternalAds
