#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"
#include "game/ads/IInterestialAds.h"
#include "game/ads/RetryDelay.h"
#include "game/ads/networks/SimulatedAd.h"

/// The remote keys and settings that tell the adex and readadex components apart.
struct AdExKeys {
    const char* network;
    const char* enableKey;
    const char* unitKey;
    const char* defaultUnit;
};

/// An interstitial of the general network under the ad manager. Its switch and unit follow the
/// remote configuration: the last fetched values when it is made, then every completed update.
class MyAdExBase : public engine::Component, public IInterestialAds {
public:
    static constexpr double CLOSE_DELAY_SECONDS = 0.2;

    explicit MyAdExBase(AdExKeys keys) : keys_(keys) {}

    void ShowInterestialAd() override;
    bool IsInterestialReady() override { return interstitial_ && interstitial_->IsLoaded(); }
    void RequestInterestialAd();

    bool Enabled() const { return enabled_; }
    const std::string& interstitialAdUnitId() const { return unitId_; }

protected:
    void OnCreate() override;
    void OnStart() override { RequestInterestialAd(); }

private:
    void OnDataSynced();
    void OnInterestialAdFinished();
    engine::Routine FinishAfterDelay();

    const AdExKeys keys_;
    bool enabled_ = true;
    std::string unitId_;
    std::shared_ptr<zep::ads::networks::SimulatedAd> interstitial_;
    engine::ScopedSubscription synced_, failed_, closed_, showFailed_;
    zep::ads::RetryDelay retry_;
};

class MyAdEx : public MyAdExBase {
public:
    MyAdEx();
};

class MyReadAdEx : public MyAdExBase {
public:
    MyReadAdEx();
};
