#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "game/ads/IFullScreenAd.h"
#include "game/ads/RetryDelay.h"
#include "game/ads/networks/SimulatedAd.h"

namespace zep::ads {

/// What tells the three units of the general network apart.
struct GeneralUnit {
    const char* network;
    std::string unitId;
    bool enabled;
    /// Written before the network's message when a load fails.
    const char* failurePrefix;
    /// Written when an ad loaded and before one shows; none for most units.
    const char* loadedLine = nullptr;
    const char* showingLine = nullptr;
};

/// An interstitial of the general network (admob, adex, readadex). It loads when made, again
/// after each close, and after a failed load once its retry wait is over.
class GeneralInterestialAd : public IInterestialAd {
public:
    GeneralInterestialAd(GeneralUnit unit, std::function<void()> onComplete);

    void RequestAd();
    void ShowAd() override;
    bool IsAdReady() override;
    std::string Name() const override { return unit_.network; }

private:
    void OnClosed();

    const GeneralUnit unit_;
    std::function<void()> onComplete_;
    std::shared_ptr<networks::SimulatedAd> interstitial_;
    engine::ScopedSubscription loaded_, failed_, closed_, showFailed_;
    RetryDelay retry_;
};

/// The general network's rewarded video: OnComplete when the clip was watched to its end,
/// OnInComplete when it was cut short or could not be shown.
class GeneralRewardAd : public IRewardVideoAd {
public:
    GeneralRewardAd(std::function<void()> onComplete, std::function<void()> onInComplete);

    void RequestAd();
    void ShowAd() override;
    bool IsAdReady() override { return video_->IsLoaded(); }
    std::string Name() const override { return "admob"; }

private:
    std::function<void()> onComplete_, onInComplete_;
    std::shared_ptr<networks::SimulatedAd> video_;
    engine::ScopedSubscription loaded_, failed_, closed_, showFailed_;
    RetryDelay retry_;
};

namespace admob {
/// The admob settings, read once from the remote configuration.
struct Manager {
    std::string BANNERID, INTERESTIALID, REWARDID, ADMOB_ID;
    static const Manager& Get();
};
std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete);
std::unique_ptr<GeneralRewardAd> MakeRewardAd(std::function<void()> onComplete, std::function<void()> onInComplete);
}  // namespace admob
namespace adex {
std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete);
}
namespace readadex {
std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete);
}

}  // namespace zep::ads
