#pragma once
#include <functional>

namespace zep::ads {

/// Decides when an interstitial comes between two pieces of play, which network shows it, and
/// hands back to the caller half a second after it closed. Built on first use (the boot calls
/// Init), for the whole run; it is the run's provider of IAdBreaks.
class InterestialService {
public:
    /// Every third qualifying call brings a break.
    static constexpr int FREQUENCY = 3;
    static constexpr double HAND_BACK_SECONDS = 0.5;

    /// Builds the service, so the networks start loading while the game starts.
    static void Init();
    /// From the second session on, every third call shows an interstitial when one is ready
    /// (only the house promotion when offline) and runs `onComplete` after it; else at once.
    static void ShowAdIfApplicable(std::function<void()> onComplete);
    /// Online, and some rewarded video is ready.
    static bool IsRewardAdReady();
    /// Calls since the last due break.
    static int callerCount();
};

}  // namespace zep::ads
