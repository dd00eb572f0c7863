#pragma once
#include <string>

namespace zep::ads {

enum class ADNETWORK { ADMOB = 0, ADEX = 1, READADEX = 2, SUPERAWESOME = 3, YODO = 4, LOCAL = 5 };

/// One network's ad of one kind: it loads by itself and reports a close to the callback it was made with.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual void ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    /// The network's name, for the log.
    virtual std::string Name() const = 0;
    /// The house promotion, shown even without a connection.
    virtual bool IsHousePromotion() const { return false; }
};

class IInterestialAd : public IFullScreenAd {};
class IRewardVideoAd : public IFullScreenAd {};

}  // namespace zep::ads
