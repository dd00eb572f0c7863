#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/IFullScreenAd.h"

namespace zep::ads {

/// Turns a network list ("superawesome|adex|local") into ads, one per listed name, in list order.
class AdNetworkFactoryService {
public:
    /// The names a list may hold; matched exactly.
    static const std::map<std::string, ADNETWORK>& networkMapping();
    /// The pieces of a list split at every "|" (two bars in a row give an empty name).
    static std::vector<std::string> Split(const std::string& networks);

    static std::vector<std::unique_ptr<IInterestialAd>> GetInterestialAds(const std::string& networks, const std::function<void()>& OnComplete);
    static std::vector<std::unique_ptr<IRewardVideoAd>> GetRewardAds(const std::string& remoteVal, const std::function<void()>& OnComplete,
                                                                      const std::function<void()>& OnInComplete);

private:
    static std::unique_ptr<IInterestialAd> GetInterestial(ADNETWORK network, const std::function<void()>& OnComplete);
    static std::unique_ptr<IRewardVideoAd> GetReward(ADNETWORK network, const std::function<void()>& OnComplete,
                                                     const std::function<void()>& OnInComplete);
};

}  // namespace zep::ads
