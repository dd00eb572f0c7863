/*
 * Connects the children's network to the ad manager, with one router side for the interstitial and
 * one for the video. Starting creates both sides and then requests both ads; load events drive a
 * separate retry delay for each kind, and the end of a show is reported to the manager as complete
 * or incomplete before the next ad is requested.
 */
#include "game/ads/MySuperawesomeAds.h"

#include "game/ads/AdIds.h"
#include "game/ads/InterestialManager.h"

namespace {
using zep::ads::networks::AdKind;
using zep::ads::networks::ChildrenAdSdk;
using SAEvent = zep::ads::SuperawesomeAds::SAEvent;
ChildrenAdSdk& Sdk() { return ChildrenAdSdk::Current(); }
}  // namespace

int MySuperawesomeAds::interstitalPlacementId() {
    return zep::ads::IsTablet() ? zep::ads::DirectPlacements::IntersetitialPlacementTablet : zep::ads::DirectPlacements::IntersetitialPlacementMobile;
}

void MySuperawesomeAds::OnStart() {
    const auto side = [this](AdKind kind) {
        return std::make_unique<zep::ads::SuperawesomeAds::RouterSide>(kind, [this, kind](int placement, SAEvent event) {
            const int own = kind == AdKind::Interstitial ? interstitalPlacementId() : videoPlacementId();
            // The router passes load news for every placement of a kind to all its sides, so
            // events of other placements are dropped here.
            if (placement == own) OnEvent(kind, event);
        });
    };
    // The sides join the router before the requests below, so that no load result arrives unheard.
    interstitialSide_ = side(AdKind::Interstitial);
    videoSide_ = side(AdKind::RewardedVideo);
    RequestInterestialAd();
    RequestRewardVideo();
}

void MySuperawesomeAds::RequestInterestialAd() { Sdk().Load(interstitalPlacementId(), AdKind::Interstitial); }
void MySuperawesomeAds::RequestRewardVideo() { Sdk().Load(videoPlacementId(), AdKind::RewardedVideo); }

bool MySuperawesomeAds::IsInterestialReady() { return Sdk().HasAdAvailable(interstitalPlacementId(), AdKind::Interstitial); }
bool MySuperawesomeAds::IsRewardVideoReady() { return Sdk().HasAdAvailable(videoPlacementId(), AdKind::RewardedVideo); }

void MySuperawesomeAds::ShowInterestialAd() {
    // The show then counts as a video: closing it early reports OnInComplete, which a plain
    // interstitial never does.
    if (IsRewardVideoReady()) return ShowRewardVideo();
    if (interstitialSide_) zep::ads::SuperawesomeAds::EventRouter::Current().Play(interstitialSide_->Id(), AdKind::Interstitial, interstitalPlacementId());
}

void MySuperawesomeAds::ShowRewardVideo() {
    // Cleared before each show, or a video watched earlier would earn the reward for one cut short
    // now.
    videoWatched_ = false;
    if (videoSide_) zep::ads::SuperawesomeAds::EventRouter::Current().Play(videoSide_->Id(), AdKind::RewardedVideo, videoPlacementId());
}

void MySuperawesomeAds::OnEvent(AdKind kind, SAEvent event) {
    const bool video = kind == AdKind::RewardedVideo;
    zep::ads::RetryDelay& retry = video ? videoRetry_ : interstitialRetry_;
    const auto reload = [this, video] { video ? RequestRewardVideo() : RequestInterestialAd(); };
    InterestialManager* manager = InterestialManager::Instance();
    switch (event) {
        case SAEvent::adLoaded: retry.Reset(); break;
        case SAEvent::adFailedToLoad: retry.Schedule(reload); break;
        // The network raises adEnded just before adClosed, and only for a video watched to its
        // end. A full view therefore gives adEnded, adClosed and OnComplete; an early close gives
        // adClosed alone and OnInComplete.
        case SAEvent::adEnded: videoWatched_ = true; break;
        case SAEvent::adClosed:
            // A video cut short earns nothing; an interstitial has no reward to earn.
            if (manager && (!video || videoWatched_))
                manager->OnComplete();
            else if (manager)
                manager->OnInComplete();
            // The next ad is requested even when there is no manager to tell.
            reload();
            break;
        case SAEvent::adFailedToShow:
            // The child was promised the reward for trying; a network that could not play keeps that promise.
            if (manager) manager->OnComplete();
            reload();
            break;
        default: break;
    }
}
