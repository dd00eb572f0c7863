#pragma once

namespace zep::ads {

/// Unit and placement ids of the simulated networks, and the switches every request obeys.
/// Settings of the build: nothing changes them while the game runs.
struct AdIds {
    static constexpr bool superAwesomeEnabled = true;
    static constexpr const char* adexInterstitialId = "bimbly-adex-interstitial";
    static constexpr bool adexEnabled = true;
    static constexpr const char* readAdexInterstitialId = "bimbly-readadex-interstitial";
    static constexpr bool readAdexEnabled = true;
    static constexpr const char* saTabInterstitialId = "40120";
    static constexpr const char* saMobInterstitialId = "40121";
    static constexpr const char* saVideoId = "40130";
    /// The admob rewarded unit; the remote configuration has no key for it.
    static constexpr const char* admobRewardId = "bimbly-admob-rewarded";
    static constexpr const char* admobBannerId = "bimbly-admob-banner";
    static constexpr const char* admobInterstitialId = "bimbly-admob-interstitial";
    static constexpr const char* admobAppId = "bimbly-admob-app";
    /// Every request is made for children; nothing read at run time can turn this off.
    static constexpr bool childAdsAllowed = true;
};

/// Placement numbers of the direct children's-network component (the tablet interstitial is
/// a placement of its own, apart from saTabInterstitialId).
struct DirectPlacements {
    static constexpr int IntersetitialPlacementMobile = 40121;
    static constexpr int IntersetitialPlacementTablet = 40122;
    static constexpr int VideoPlacementId = 40130;
};

/// A screen counts as a tablet when its diagonal is over 6.5 inches (exactly 6.5 is a phone).
bool IsTabletOrNot(double widthPixels, double heightPixels, double dotsPerInch);
/// The tablet test for the screen of this run (a desktop window is measured at 160 dots per inch).
bool IsTablet();

}  // namespace zep::ads
