/*
 * Loads and shows one interstitial at a time for two components that differ only in their keys and
 * default unit. Remote configuration sets the switch and unit, starting requests the first ad, and
 * each close or failed show leads through a short delay to the manager's OnComplete and then to
 * the next request. A failed load goes to the retry delay instead.
 */
#include "game/ads/MyAdEx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/RemoteConfig.h"
#include "game/ads/AdIds.h"
#include "game/ads/InterestialManager.h"
#include "game/foundation/AnalyticsManager.h"

namespace {
constexpr const char* TAG = "ads";
// Read and logged only: every request is made for children, whatever this says.
constexpr const char* CHILD_AD_KEY = "SHOULD_SHOW_CHILD_AD";
}  // namespace

MyAdEx::MyAdEx() : MyAdExBase({"adex", "AdEx_enable", "adex_int_key", zep::ads::AdIds::adexInterstitialId}) {}
MyReadAdEx::MyReadAdEx() : MyAdExBase({"readadex", "read_AdEx_enable", "read_adex_int_key", zep::ads::AdIds::readAdexInterstitialId}) {}

void MyAdExBase::OnCreate() {
    // The default has to be in place first, because OnDataSynced falls back on the current unit.
    unitId_ = keys_.defaultUnit;
    engine::RemoteConfig& config = engine::RemoteConfig::For(GetRuntime());
    // An update that came before this component was made still counts.
    if (config.Fetched()) OnDataSynced();
    synced_ = config.UpdateCompleted.Listen(this, [this] { OnDataSynced(); });
}

void MyAdExBase::OnDataSynced() {
    const engine::RemoteConfig& config = engine::RemoteConfig::For(GetRuntime());
    // The current values serve as fallbacks, so a key that is absent from an update leaves the
    // earlier setting in force.
    enabled_ = config.GetBool(keys_.enableKey, enabled_);
    unitId_ = config.GetString(keys_.unitKey, unitId_);
    if (!config.GetBool(CHILD_AD_KEY, true))
        engine::Log::Info(TAG, std::string(keys_.network) + ": \"" + CHILD_AD_KEY + "\" is off; requests stay child-directed");
}

void MyAdExBase::RequestInterestialAd() {
    if (!enabled_) return;
    // A load under way is left to finish; replacing the ad here would drop its result.
    if (interstitial_ && interstitial_->IsLoading()) return;
    if (!interstitial_) engine::Log::Info(TAG, "adex interstitial is null");
    // Each request makes a new ad with the unit known at that moment, so a changed unit takes
    // effect from the next request. The three subscriptions below then move to the new ad.
    interstitial_ = std::make_shared<zep::ads::networks::SimulatedAd>(keys_.network, unitId_, zep::ads::networks::AdKind::Interstitial);
    failed_ = interstitial_->FailedToLoad.Listen(this, [this](const std::string&) { retry_.Schedule([this] { RequestInterestialAd(); }); });
    closed_ = interstitial_->Closed.Listen(this, [this](bool) { OnInterestialAdFinished(); });
    // A failed show still ends the ad, so the reward goes on.
    showFailed_ = interstitial_->FailedToShow.Listen(this, [this](const std::string&) { OnInterestialAdFinished(); });
    interstitial_->Load();
}

void MyAdExBase::ShowInterestialAd() {
    if (!interstitial_) return;
    interstitial_->Show();
    AnalyticsManager::SendEvent("ad_adex_int", "Showing", Host().Name());
}

void MyAdExBase::OnInterestialAdFinished() { StartRoutine(FinishAfterDelay()); }

engine::Routine MyAdExBase::FinishAfterDelay() {
    co_await engine::Seconds(CLOSE_DELAY_SECONDS);
    if (InterestialManager* manager = InterestialManager::Instance()) manager->OnComplete();
    // Asked for only after the manager has been told, and also when there is no manager.
    RequestInterestialAd();
}
