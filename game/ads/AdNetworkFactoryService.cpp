/*
 * Turns a bar-separated list of names into ad adapters. The text is split, each piece is looked up
 * in one fixed table, and the network found goes to a switch that builds the interstitial or the
 * rewarded adapter. A piece that is unknown, or whose network has no ad of the wanted kind, is
 * logged and skipped, so the result can be shorter than the list, or empty. The callbacks are
 * handed to each adapter built.
 */
#include "game/ads/AdNetworkFactoryService.h"

#include "engine/core/Log.h"
#include "game/ads/GeneralNetworkAds.h"
#include "game/ads/InternalAds.h"
#include "game/ads/SuperawesomeAds.h"

namespace zep::ads {

namespace {
constexpr const char* TAG = "ads";

// An empty result means the name is not in the table. Case and spaces count, so "Adex" or " adex"
// finds nothing.
std::optional<ADNETWORK> Mapped(const std::string& name) {
    const auto& mapping = AdNetworkFactoryService::networkMapping();
    const auto it = mapping.find(name);
    if (it == mapping.end()) return std::nullopt;
    return it->second;
}

// The name is text from a list and can be of any length, so the log gets at most its first 80
// bytes.
void Undefined(const std::string& name) { engine::Log::Info(TAG, "Undefined Network Found :" + name.substr(0, 80)); }
}  // namespace

const std::map<std::string, ADNETWORK>& AdNetworkFactoryService::networkMapping() {
    // YODO has no name here, so a list cannot select it.
    static const std::map<std::string, ADNETWORK> mapping{{"admob", ADNETWORK::ADMOB},
                                                          {"adex", ADNETWORK::ADEX},
                                                          {"readadex", ADNETWORK::READADEX},
                                                          {"superawesome", ADNETWORK::SUPERAWESOME},
                                                          {"local", ADNETWORK::LOCAL}};
    return mapping;
}

// An empty list gives one empty name, not an empty vector. "a||b" gives "a" (start 0, bar 1), ""
// (start 2, bar 2) and "b" (start 3, no bar).
std::vector<std::string> AdNetworkFactoryService::Split(const std::string& networks) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = networks.find('|', start);
        // For the last piece bar is npos, and npos - start is still at least the remaining length,
        // so substr takes the rest. After a trailing bar start equals the size, which substr
        // accepts, giving an empty piece.
        pieces.push_back(networks.substr(start, bar - start));
        if (bar == std::string::npos) return pieces;
        start = bar + 1;
    }
}

std::vector<std::unique_ptr<IInterestialAd>> AdNetworkFactoryService::GetInterestialAds(const std::string& networks,
                                                                                        const std::function<void()>& OnComplete) {
    const std::vector<std::string> pieces = Split(networks);
    engine::Log::Info(TAG, "####### ALLOWED NETWORKS :-");
    for (const std::string& piece : pieces) engine::Log::Info(TAG, piece.substr(0, 80));
    std::vector<std::unique_ptr<IInterestialAd>> ads;
    for (const std::string& piece : pieces) {
        const std::optional<ADNETWORK> network = Mapped(piece);
        // Null stands for both an unknown name and a kind the network does not offer, so the two
        // share one log line.
        std::unique_ptr<IInterestialAd> ad = network ? GetInterestial(*network, OnComplete) : nullptr;
        if (ad)
            ads.push_back(std::move(ad));
        else
            Undefined(piece);
    }
    return ads;
}

std::vector<std::unique_ptr<IRewardVideoAd>> AdNetworkFactoryService::GetRewardAds(const std::string& remoteVal,
                                                                                   const std::function<void()>& OnComplete,
                                                                                   const std::function<void()>& OnInComplete) {
    std::vector<std::unique_ptr<IRewardVideoAd>> ads;
    for (const std::string& piece : Split(remoteVal)) {
        const std::optional<ADNETWORK> network = Mapped(piece);
        std::unique_ptr<IRewardVideoAd> ad = network ? GetReward(*network, OnComplete, OnInComplete) : nullptr;
        if (ad)
            ads.push_back(std::move(ad));
        else
            Undefined(piece);
    }
    return ads;
}

std::unique_ptr<IInterestialAd> AdNetworkFactoryService::GetInterestial(ADNETWORK network, const std::function<void()>& OnComplete) {
    switch (network) {
        case ADNETWORK::ADMOB: return admob::MakeInterestialAd(OnComplete);
        case ADNETWORK::ADEX: return adex::MakeInterestialAd(OnComplete);
        case ADNETWORK::READADEX: return readadex::MakeInterestialAd(OnComplete);
        case ADNETWORK::SUPERAWESOME: return std::make_unique<SuperawesomeAds::InterstitialAd>(OnComplete);
        case ADNETWORK::LOCAL: return std::make_unique<InternalAds::InterstitialAd>(OnComplete);
        case ADNETWORK::YODO: return nullptr;
    }
    return nullptr;
}

std::unique_ptr<IRewardVideoAd> AdNetworkFactoryService::GetReward(ADNETWORK network, const std::function<void()>& OnComplete,
                                                                   const std::function<void()>& OnInComplete) {
    switch (network) {
        case ADNETWORK::ADMOB: return admob::MakeRewardAd(OnComplete, OnInComplete);
        case ADNETWORK::SUPERAWESOME: return std::make_unique<SuperawesomeAds::RewardAd>(OnComplete, OnInComplete);
        // ADEX, READADEX and LOCAL end here: a reward list "superawesome|adex" gives one ad and
        // one "Undefined" line.
        default: return nullptr;
    }
}

}  // namespace zep::ads
