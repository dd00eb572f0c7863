/*
 * Looks up the ad settings in the remote configuration of the current run, pairing each key with
 * the built-in value to use in its place.
 */
#include "game/ads/RemoteService.h"

#include "engine/core/Runtime.h"
#include "engine/services/RemoteConfig.h"
#include "game/ads/AdIds.h"

namespace zep::remote {

namespace {
// Nothing is kept here: each call asks the configuration again, so callers that need a stable
// value must store it.
std::string Read(const char* key, const std::string& fallback) {
    return engine::RemoteConfig::For(engine::Runtime::Current()).GetString(key, fallback);
}
}  // namespace

std::string RemoteService::INTERESTIAL_NETWORKS_KEY() { return Read("INTERESTIAL_NETWORKS_KEY", DEFAULT_INTERESTIAL_NETWORKS); }
std::string RemoteService::REWARD_NETWORKS_KEY() { return Read("REWARD_NETWORKS_KEY", DEFAULT_REWARD_NETWORKS); }
std::string RemoteService::ADMOB_BANNER_ADS_KEY() { return Read("ADMOB_BANNER_ADS_KEY", ads::AdIds::admobBannerId); }
std::string RemoteService::ADMOB_INTERSTITIAL_ADS_KEY() { return Read("ADMOB_INTERSTITIAL_ADS_KEY", ads::AdIds::admobInterstitialId); }
std::string RemoteService::ADMOB_ID_KEY() { return Read("ADMOB_ID_KEY", ads::AdIds::admobAppId); }

}  // namespace zep::remote
