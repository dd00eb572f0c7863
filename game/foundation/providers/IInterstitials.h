#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"

/// The ad manager: whether an ad can be shown, and showing one.
class IInterstitials {
public:
    virtual ~IInterstitials() = default;
    /// Raised with the availability of an ad whenever it changes.
    virtual engine::Event<bool>& AdReady() = 0;
    virtual void ShowAd(std::function<void()> onComplete, bool preferRewardVideo) = 0;
    /// Whether an ad can be shown now (a manager that cannot tell says no).
    virtual bool IsAdReady() { return false; }
};

/// Listens to AdReady and tells the listener the availability at once, so it never waits for a change to learn it.
template <class T>
[[nodiscard]] engine::ScopedSubscription ListenAdReady(IInterstitials& ads, T* target, void (T::*method)(bool)) {
    engine::ScopedSubscription subscription = ads.AdReady().Listen(target, method);
    (target->*method)(ads.IsAdReady());
    return subscription;
}
