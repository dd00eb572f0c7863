#pragma once
#include <functional>

/// The breaks between pieces of play: an interstitial, when one is due, before the child's next thing.
class IAdBreaks {
public:
    virtual ~IAdBreaks() = default;
    /// Runs `onComplete` at once, or half a second after a break that is due has closed.
    virtual void ShowAdIfApplicable(std::function<void()> onComplete) = 0;
};
