/*
 * Runs the ads shown in exchange for a reward. ShowAd holds the caller's action, puts up the
 * loading panel and shows the first ready network below this object; the later OnComplete or
 * OnInComplete takes the panel down and runs or drops the action. Beside that, a poll raises
 * adReady_ with true once an ad can be shown, and a lost connection raises it with false.
 */
#include "game/ads/InterestialManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ads/MyAdEx.h"
#include "game/ads/MySuperawesomeAds.h"
#include "game/foundation/KelmInternet.h"
#include "game/foundation/NetStatusService.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"

InterestialManager& InterestialManager::Build(engine::Scene& persistent) {
    engine::GameObject& host = persistent.CreateObject("InterestialManager");
    // The order of these lines decides who goes first: with both adex and readadex ready, adex is
    // shown.
    persistent.CreateObject("MyAdEx", &host).AddComponent<MyAdEx>();
    persistent.CreateObject("MyReadAdEx", &host).AddComponent<MyReadAdEx>();
    persistent.CreateObject("MySuperawesomeAds", &host).AddComponent<MySuperawesomeAds>();
    return host.AddComponent<InterestialManager>();
}

void InterestialManager::OnCreate() { GetRuntime().Provide<IInterstitials>(*this); }

void InterestialManager::OnStart() {
    sceneChange_ = MySceneManager::AnyScene().Listen(this, [this] { OnSceneChange(); });
    // netAvailable_ starts false, so the present status is applied by hand; otherwise a run that
    // begins connected would not poll until the status changed.
    NetAvailable(KelmInternet::Status());
    statusChange_ = KelmInternet::StatusChange().Listen(this, [this](bool available) { NetAvailable(available); });
    // KelmInternet speaks only when asked; the poll asks it on every flip, so a lost or
    // regained connection reaches the listeners even when nobody is asking for an ad.
    netStatus_ = zep::netStatus::NetStatusService::AddNetStatusChange([](zep::netStatus::NETSTATUS) { KelmInternet::Status(); });
}

void InterestialManager::OnDestroy() {
    sceneChange_.Reset();
    statusChange_.Reset();
    // This is a plain subscription, not a scoped one like the two above, so it has to be removed
    // by hand.
    if (netStatus_) zep::netStatus::NetStatusService::RemoveNetStatusChange(netStatus_);
    GetRuntime().Withdraw<IInterstitials>(*this);
}

std::vector<IInterestialAds*> InterestialManager::interestialAds() const { return Host().GetComponentsInChildren<IInterestialAds>(true); }
std::vector<IRewardVideoAds*> InterestialManager::rewardAds() const { return Host().GetComponentsInChildren<IRewardVideoAds>(true); }

bool InterestialManager::AnyRewardReady() const {
    const auto ads = rewardAds();
    return std::any_of(ads.begin(), ads.end(), [](IRewardVideoAds* ad) { return ad->IsRewardVideoReady(); });
}

bool InterestialManager::AnyInterestialReady() const {
    const auto ads = interestialAds();
    return std::any_of(ads.begin(), ads.end(), [](IInterestialAds* ad) { return ad->IsInterestialReady(); });
}

bool InterestialManager::IsAdReady() { return netAvailable_ && (AnyRewardReady() || AnyInterestialReady()); }

// Going offline leaves a running poll alone: it cannot announce anything, because IsAdReady tests
// netAvailable_ first, and coming back online replaces it.
void InterestialManager::NetAvailable(bool available) {
    netAvailable_ = available;
    if (available) {
        // At most one poll at a time.
        StopRoutine(poll_);
        poll_ = StartRoutine(AvailabilityPoll());
    } else {
        adReady_.Raise(false);
    }
}

// Waits before the first test, so true is raised one POLL_SECONDS after the start at the earliest.
// It ends after a single announcement; the next NetAvailable(true) starts another.
engine::Routine InterestialManager::AvailabilityPoll() {
    for (;;) {
        co_await engine::Seconds(POLL_SECONDS);
        if (IsAdReady()) {
            adReady_.Raise(true);
            co_return;
        }
    }
}

void InterestialManager::ShowAd(std::function<void()> action, bool preferRewardVideo) {
    if (IsAdReady()) {
        // With a video preferred but only an interstitial ready, this passes false and the
        // interstitial is shown.
        ShowFirstReady(std::move(action), preferRewardVideo && AnyRewardReady());
        return;
    }
    if (DialogBoxCreator* dialogs = DialogBoxCreator::Instance())
        dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_PleaseConnectToInternet"), PhraseBuilder("OK"), true, nullptr);
    // The action is not run here, since no ad was seen. AfterAd asks for the connection again and,
    // if there is one, restarts the poll so that a later ad is announced.
    AfterAd();
    onComplete = nullptr;
}

void InterestialManager::ShowFirstReady(std::function<void()> action, bool rewardVideo) {
    // Held before anything is shown, so an ad that ends at once still finds its action.
    onComplete = std::move(action);
    GetRuntime().GetTrace().Write("reward_ad", {{"kind", rewardVideo ? "rewarded" : "interstitial"}});
    if (rewardVideo) {
        for (IRewardVideoAds* ad : rewardAds())
            if (ad->IsRewardVideoReady()) return CoverWhile([ad] { ad->ShowRewardVideo(); });
        return;
    }
    for (IInterestialAds* ad : interestialAds())
        if (ad->IsInterestialReady()) return CoverWhile([ad] { ad->ShowInterestialAd(); });
}

void InterestialManager::CoverWhile(const std::function<void()>& show) {
    // The panel must go up first: if show() ended the ad at once, a panel opened afterwards would
    // have nothing to close it.
    if (MySceneManager* loading = MySceneManager::Instance()) loading->OpenPanel();
    show();
}

void InterestialManager::AfterAd() {
    NetAvailable(KelmInternet::Status());
    if (MySceneManager* loading = MySceneManager::Instance()) loading->ClosePanel();
}

void InterestialManager::OnComplete() {
    AfterAd();
    // Emptied before the call, so an action that asks for another ad can store a new one without
    // losing it.
    std::function<void()> reward = std::exchange(onComplete, nullptr);
    if (reward) reward();
}

void InterestialManager::OnInComplete() {
    AfterAd();
    onComplete = nullptr;
}

// A held action may refer to the scene being left, so an ad that closes after the change gives
// nothing.
void InterestialManager::OnSceneChange() { onComplete = nullptr; }
