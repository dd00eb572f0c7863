/*
 * Puts an interstitial into some of the game's breaks and runs the caller's action afterwards. A
 * single InterestialState, built on first use and owned by the runtime, holds the ads made from
 * the remote lists, the break count and the waiting action. A break without an ad runs the action
 * at once; otherwise the loading panel goes up, the ad is shown, and its ending starts a short
 * routine that lowers the panel and then runs the action.
 */
#include "game/ads/InterestialService.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdNetworkFactoryService.h"
#include "game/ads/RemoteService.h"
#include "game/foundation/KelmInternet.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/NetStatusService.h"
#include "game/foundation/RoutineHost.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/parents/ParentSettings.h"

namespace zep::ads {

namespace {

constexpr const char* INTERSTITIAL_TAG = "ads";

class InterestialState;
engine::Routine DelayExecution(InterestialState* state);

class InterestialState : public IAdBreaks {
public:
    InterestialState() {
        engine::Log::Info(INTERSTITIAL_TAG, "###### INTERSTIAIL SERVICE :");
        const std::string networks = remote::RemoteService::INTERESTIAL_NETWORKS_KEY();
        interestialAds = AdNetworkFactoryService::GetInterestialAds(networks, [this] { OnComplete(); });
        // The list is remote text of any length, so only its first 200 characters go to the log.
        engine::Log::Info(INTERSTITIAL_TAG, "interstitial remote service " + networks.substr(0, 200));
        rewardAds = AdNetworkFactoryService::GetRewardAds(remote::RemoteService::REWARD_NETWORKS_KEY(), [this] { OnComplete(); },
                                                          [this] { OnInComplete(); });
        netStatus_ = zep::netStatus::NetStatusService::AddNetStatusChange(
            [this](zep::netStatus::NETSTATUS status) { _netAvailable = status == zep::netStatus::NETSTATUS::AVAILABLE; });
        for (const auto& ad : interestialAds) engine::Log::Info(INTERSTITIAL_TAG, "###### INTERSTIAIL SERVICE :- " + ad->Name());
    }
    // The ad callbacks and the status listener capture this, so the object must stay at one
    // address.
    InterestialState(const InterestialState&) = delete;
    InterestialState& operator=(const InterestialState&) = delete;

    // IsAdApplicable stands last because asking it counts the call: while the session count is 1
    // or less, calls do not move the counter. Whichever branch is taken, the action is either
    // handed on or run, not both.
    void ShowAdIfApplicable(std::function<void()> onComplete) override {
        // Breaks switched off in the parents' corner: none, and the count waits.
        if (ParentSettings::Breaks() && LocalStorage::GetSessionCount() > 1 && IsAdApplicable())
            ShowInterestial(std::move(onComplete));
        else if (onComplete)
            onComplete();
    }

    bool IsRewardAdReady() {
        if (!_netAvailable) return false;
        for (const auto& ad : rewardAds)
            if (ad->IsAdReady()) return true;
        return false;
    }

    // The action is taken out before it runs, so one that leads to another break can store its
    // own, and a second call finds nothing to repeat.
    void RunAndEmpty() {
        std::function<void()> action = std::exchange(_OnComplete, nullptr);
        if (action) action();
    }

    int callerCount = 0;

private:
    // Were FREQUENCY 3, calls one and two would answer false and the third true, setting the count
    // back to 0. The turn is used up even if no ad turns out to be ready.
    bool IsAdApplicable() {
        if (++callerCount < InterestialService::FREQUENCY) return false;
        callerCount = 0;
        return true;
    }

    void ShowInterestial(std::function<void()> onComplete) {
        _OnComplete = std::move(onComplete);
        const bool online = KelmInternet::Status();
        // Online, the ads are asked in list order; offline, only the house promotion is
        // considered, and it is taken without asking IsAdReady.
        IInterestialAd* chosen = online ? FirstReady() : FirstHousePromotion();
        engine::Runtime::Current().GetTrace().Write("ad_break", {{"online", online}, {"network", chosen ? chosen->Name() : ""}});
        if (chosen) {
            // The loading panel covers the scene while the break is up, so nothing behind it reacts.
            if (MySceneManager* loading = MySceneManager::Instance()) loading->OpenPanel();
            chosen->ShowAd();
            return;
        }
        // The action runs now, and is no longer held: a later close must not run it again.
        RunAndEmpty();
    }

    // Stops at the first ready ad, so later ones are neither asked nor logged. With adex not ready
    // and readadex next and ready, the log gets adex=false, then readadex=true.
    IInterestialAd* FirstReady() {
        for (const auto& ad : interestialAds) {
            const bool ready = ad->IsAdReady();
            engine::Log::Info(INTERSTITIAL_TAG, ad->Name() + "=" + (ready ? "true" : "false"));
            if (ready) return ad.get();
        }
        return nullptr;
    }

    IInterestialAd* FirstHousePromotion() {
        for (const auto& ad : interestialAds)
            if (ad->IsHousePromotion()) return ad.get();
        return nullptr;
    }

    // Both endings do the same: a break gives no reward, so the game goes on whether or not the ad
    // was watched.
    void OnComplete() { HandBack(); }
    void OnInComplete() { HandBack(); }
    void HandBack() {
        if (auto* host = zep::routines::RoutineHost::GetGenericInstance()) host->StartRoutine(DelayExecution(this));
    }

    std::vector<std::unique_ptr<IInterestialAd>> interestialAds;
    std::vector<std::unique_ptr<IRewardVideoAd>> rewardAds;
    std::function<void()> _OnComplete;
    // Taken as online until the first status report, so IsRewardAdReady depends on the ads alone
    // until then.
    bool _netAvailable = true;
    engine::Subscription netStatus_;
};

// The state lasts as long as the run, and the shared host's routines end with it.
engine::Routine DelayExecution(InterestialState* state) {
    co_await engine::Seconds(InterestialService::HAND_BACK_SECONDS);
    // The panel closes before the action runs, so a panel that the action itself opens stays up.
    if (MySceneManager* loading = MySceneManager::Instance()) loading->ClosePanel();
    state->RunAndEmpty();
}

// The constructor of InterestialState must not lead back here: the state is registered only after
// it has been built, so such a call would start building another.
InterestialState& State() {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (InterestialState* state = runtime.Get<InterestialState>()) return *state;
    return runtime.Own<InterestialState, IAdBreaks>(std::make_unique<InterestialState>());
}

}  // namespace

// Building the state makes the ads, which load by themselves, so an early call gives them time
// before the first break.
void InterestialService::Init() { State(); }

void InterestialService::ShowAdIfApplicable(std::function<void()> onComplete) { State().ShowAdIfApplicable(std::move(onComplete)); }

bool InterestialService::IsRewardAdReady() { return State().IsRewardAdReady(); }

// Even reading the count builds the state if nothing has done so yet.
int InterestialService::callerCount() { return State().callerCount; }

}  // namespace zep::ads
