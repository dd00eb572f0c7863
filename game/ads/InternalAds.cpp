/*
 * Shows the game's own promotion panel as an interstitial through the run's screen provider, and
 * ends the break itself when there is no such provider.
 */
#include "game/ads/InternalAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/providers/IAdScreens.h"

namespace zep::ads::InternalAds {

InterstitialAd::InterstitialAd(std::function<void()> onComplete) : onComplete_(std::move(onComplete)) {
    engine::Log::Info("ads", "creating internal ad");
}

void InterstitialAd::ShowAd() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Written before the provider is looked up, so the trace also counts attempts that show
    // nothing.
    runtime.GetTrace().Write("ad_show", {{"network", "local"}, {"unit", "house_promotion"}, {"kind", "interstitial"}});
    IAdScreens* screens = runtime.Get<IAdScreens>();
    if (!screens) {
        // Nothing to show: the break ends at once, so the child's action still runs.
        engine::Log::Info("ads", "no house promotion to show");
        if (onComplete_) onComplete_();
        return;
    }
    engine::Log::Info("ads", "showing  ad : internal");
    // The callback is passed without being moved out, so the same ad can be shown again.
    screens->ShowHousePromotion(onComplete_);
}

}  // namespace zep::ads::InternalAds
