#pragma once
#include <string>

namespace zep::remote {

/// The remote keys of the ads, each read with its built-in value.
class RemoteService {
public:
    static constexpr const char* DEFAULT_INTERESTIAL_NETWORKS = "superawesome|adex|readadex|admob";
    static constexpr const char* DEFAULT_REWARD_NETWORKS = "superawesome|admob";

    static std::string INTERESTIAL_NETWORKS_KEY();
    static std::string REWARD_NETWORKS_KEY();
    static std::string ADMOB_BANNER_ADS_KEY();
    static std::string ADMOB_INTERSTITIAL_ADS_KEY();
    static std::string ADMOB_ID_KEY();
};

}  // namespace zep::remote
