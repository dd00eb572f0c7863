#pragma once
#include <functional>

#include "engine/core/Event.h"

/// The ad manager: whether an ad can be shown, and showing one.
class IInterstitials {
public:
    virtual ~IInterstitials() = default;
    /// Raised with the availability of an ad whenever it changes.
    virtual engine::Event<bool>& AdReady() = 0;
    virtual void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) = 0;
};
