#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/ads/IInterestialAds.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/providers/IInterstitials.h"

namespace engine {
class Scene;
}

/// The ads the child asks for in exchange for a reward: it prefers a rewarded video, falls
/// back to an interstitial, and gives the reward only after the ad has closed. The networks
/// are the components under its object, in hierarchy order (that order is the priority).
/// It is the run's provider of IInterstitials.
class InterestialManager : public Singleton<InterestialManager>, public IInterstitials {
public:
    static constexpr double POLL_SECONDS = 1.0;

    InterestialManager() { Initialize(this); }

    /// The manager with its networks (adex, readadex, the children's network) on a new object kept across loads.
    static InterestialManager& Build(engine::Scene& persistent);

    engine::Event<bool>& AdReady() override { return adReady_; }
    void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) override;
    bool IsAdReady() override;

    /// Called by the networks when their ad closed after being watched.
    void OnComplete();
    /// Called when an ad ended without being watched: the reward is not given.
    void OnInComplete();

    bool NetAvailable() const { return netAvailable_; }
    void NetAvailable(bool available);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowFirstReady(std::function<void()> onComplete, bool rewardVideo);
    /// The loading cover goes up over the scene, then the ad is shown; the ad's close takes it down.
    void CoverWhile(const std::function<void()>& show);
    void AfterAd();
    /// The networks under this object, found anew each time, so none can be stale.
    std::vector<IInterestialAds*> interestialAds() const;
    std::vector<IRewardVideoAds*> rewardAds() const;
    bool AnyRewardReady() const;
    bool AnyInterestialReady() const;
    void OnSceneChange();
    engine::Routine AvailabilityPoll();

    std::function<void()> onComplete;
    bool netAvailable_ = false;
    engine::Event<bool> adReady_;
    engine::RoutineHandle poll_;
    engine::ScopedSubscription sceneChange_, statusChange_;
    engine::Subscription netStatus_;
};
