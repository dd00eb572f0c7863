/*
 * Adapts simulated ads to the interstitial and rewarded-video interfaces and keeps each adapter
 * stocked. A load is requested at construction, after a close or a failed show, and after a failed
 * load once the retry wait is over. The ad answers through subscriptions, and the ones that end a
 * showing call the owner's callback before asking for the next load. The makers at the bottom bind
 * the adapters to the admob, adex and readadex units; the admob ids come from a settings record
 * held by the run.
 */
#include "game/ads/GeneralNetworkAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdIds.h"
#include "game/ads/RemoteService.h"

namespace zep::ads {

namespace {
constexpr const char* NETWORK_ADS_TAG = "ads";
}

GeneralInterestialAd::GeneralInterestialAd(GeneralUnit unit, std::function<void()> onComplete)
    : unit_(std::move(unit)), onComplete_(std::move(onComplete)) {
    RequestAd();
}

void GeneralInterestialAd::RequestAd() {
    // A disabled unit never gets an ad object, so interstitial_ stays null and IsAdReady keeps
    // answering false.
    if (!unit_.enabled) return;
    // An ad already loaded or on its way is kept, so a retry that fires after another request
    // cannot throw that load away.
    if (interstitial_ && (interstitial_->IsLoaded() || interstitial_->IsLoading())) return;
    // A new ad object each time, so the old one's answers no longer reach this adapter.
    interstitial_ = std::make_shared<networks::SimulatedAd>(unit_.network, unit_.unitId, networks::AdKind::Interstitial);
    loaded_ = interstitial_->Loaded.Listen([this] {
        retry_.Reset();
        if (unit_.loadedLine) engine::Log::Info(NETWORK_ADS_TAG, unit_.loadedLine);
    });
    failed_ = interstitial_->FailedToLoad.Listen([this](const std::string& message) {
        engine::Log::Info(NETWORK_ADS_TAG, std::string(unit_.failurePrefix) + " " + message);
        retry_.Schedule([this] { RequestAd(); });
    });
    // The flag that tells a watched ad from one cut short is ignored: for an interstitial any
    // close counts as complete.
    closed_ = interstitial_->Closed.Listen([this](bool) { OnClosed(); });
    // An ad that could not be shown still ends the break, so the child's action goes on.
    showFailed_ = interstitial_->FailedToShow.Listen([this](const std::string&) { OnClosed(); });
    // Load comes after the listeners, so an answer raised inside the call itself would still be
    // heard.
    interstitial_->Load();
}

bool GeneralInterestialAd::IsAdReady() { return interstitial_ && interstitial_->IsLoaded(); }

void GeneralInterestialAd::ShowAd() {
    if (unit_.showingLine) engine::Log::Info(NETWORK_ADS_TAG, unit_.showingLine);
    if (interstitial_) interstitial_->Show();
}

void GeneralInterestialAd::OnClosed() {
    if (onComplete_) onComplete_();
    RequestAd();
}

// Unlike the interstitial, one ad object serves every load, so the listeners are attached once,
// here, and only Load is repeated.
GeneralRewardAd::GeneralRewardAd(std::function<void()> onComplete, std::function<void()> onInComplete)
    : onComplete_(std::move(onComplete)),
      onInComplete_(std::move(onInComplete)),
      video_(std::make_shared<networks::SimulatedAd>("admob", admob::Manager::Get().REWARDID, networks::AdKind::RewardedVideo)) {
    loaded_ = video_->Loaded.Listen([this] { retry_.Reset(); });
    failed_ = video_->FailedToLoad.Listen([this](const std::string& message) {
        engine::Log::Info(NETWORK_ADS_TAG, "##Admob reward ad failed " + message);
        retry_.Schedule([this] { RequestAd(); });
    });
    // One close reaches one callback: true runs onComplete_, false runs onInComplete_. Either may
    // be empty, and the next load is requested in both cases.
    closed_ = video_->Closed.Listen([this](bool watchedToEnd) {
        if (watchedToEnd) {
            if (onComplete_) onComplete_();
        } else if (onInComplete_) {
            onInComplete_();
        }
        RequestAd();
    });
    showFailed_ = video_->FailedToShow.Listen([this](const std::string&) {
        if (onInComplete_) onInComplete_();
        RequestAd();
    });
    RequestAd();
}

// Needs no null test, as video_ is made in the constructor and not replaced. The guard lets a
// retry and a close both ask without starting a second load.
void GeneralRewardAd::RequestAd() {
    if (!video_->IsLoaded() && !video_->IsLoading()) video_->Load();
}

void GeneralRewardAd::ShowAd() { video_->Show(); }

namespace admob {

const Manager& Manager::Get() {
    struct Record {
        // Filled by position: banner, interstitial, rewarded, then app id. All four fields are
        // strings, so entries in the wrong order would still compile.
        Manager manager{remote::RemoteService::ADMOB_BANNER_ADS_KEY(), remote::RemoteService::ADMOB_INTERSTITIAL_ADS_KEY(),
                        AdIds::admobRewardId, remote::RemoteService::ADMOB_ID_KEY()};
        // Runs after manager is filled, so the id is there to print, and the line is written when
        // the record is made rather than at each Get.
        Record() { engine::Log::Info(NETWORK_ADS_TAG, "general ad network started for " + manager.ADMOB_ID); }
    };
    return engine::Runtime::Current().PerRun<Record>().manager;
}

std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete) {
    return std::make_unique<GeneralInterestialAd>(GeneralUnit{"admob", Manager::Get().INTERESTIALID, true, "##Admob inter ad failed",
                                                                                      "###Admob inter Loaded", "###Admob Showing Interstitial"},
                                                  std::move(onComplete));
}

std::unique_ptr<GeneralRewardAd> MakeRewardAd(std::function<void()> onComplete, std::function<void()> onInComplete) {
    return std::make_unique<GeneralRewardAd>(std::move(onComplete), std::move(onInComplete));
}

}  // namespace admob

namespace adex {
std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete) {
    // No loaded or showing line is given, so both stay null; that is why the adapter tests them
    // before logging.
    return std::make_unique<GeneralInterestialAd>(GeneralUnit{"adex", AdIds::adexInterstitialId, AdIds::adexEnabled, "##Adex inter ad failed"},
                                                  std::move(onComplete));
}
}  // namespace adex

namespace readadex {
std::unique_ptr<GeneralInterestialAd> MakeInterestialAd(std::function<void()> onComplete) {
    return std::make_unique<GeneralInterestialAd>(
        GeneralUnit{"readadex", AdIds::readAdexInterstitialId, AdIds::readAdexEnabled, "##ReadAdex inter ad failed"}, std::move(onComplete));
}
}  // namespace readadex

}  // namespace zep::ads
