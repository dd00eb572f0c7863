#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "game/ads/IFullScreenAd.h"
#include "game/ads/RetryDelay.h"
#include "game/ads/networks/ChildrenAdSdk.h"

namespace zep::ads::SuperawesomeAds {

using networks::AdKind;
using SAEvent = networks::ChildrenAdSdk::SAEvent;

/// The children's network placements of this screen, each parsed once: an id that is not a
/// decimal number is logged once and leaves its ad never ready.
struct Manager {
    std::string SA_INT_ID, SA_VIDEO_ID;
    std::optional<int> interstitialPlacement, videoPlacement;
    static const Manager& Get();
};

/// A placement id as a number, or nothing (logged) when it is not a decimal integer.
std::optional<int> ParsePlacement(const std::string& id, const char* what);

/// The children's network has one handler per ad kind for the whole run, and two sides use it:
/// the adapters of the break service and the reward component. This router is that one handler;
/// it tells every side of a kind about loads, and only the side that started a show about the
/// end of that show, so neither side's close is swallowed by the other.
class EventRouter {
public:
    using Handler = std::function<void(int placement, SAEvent event)>;
    using SideId = std::uint64_t;

    static EventRouter& Current();
    EventRouter();

    /// A side that hears the loads of `kind` while `life` lasts.
    SideId Join(AdKind kind, std::weak_ptr<const void> life, Handler handler);
    /// Plays the placement for `side`, which alone hears how the show ends.
    void Play(SideId side, AdKind kind, int placement);

private:
    void Dispatch(AdKind kind, int placement, SAEvent event);

    struct Side {
        AdKind kind;
        std::weak_ptr<const void> life;
        Handler handler;
    };
    std::map<SideId, Side> sides_;
    std::map<AdKind, SideId> showing_;
    SideId next_ = 1;
};

/// One side of the router; the router forgets it once it is destroyed.
class RouterSide {
public:
    RouterSide(AdKind kind, EventRouter::Handler handler) : id_(EventRouter::Current().Join(kind, life_, std::move(handler))) {}
    RouterSide(const RouterSide&) = delete;
    RouterSide& operator=(const RouterSide&) = delete;
    EventRouter::SideId Id() const { return id_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>();
    EventRouter::SideId id_;
};

/// The children's network ad of one kind for the break service.
class SuperawesomeAd {
public:
    SuperawesomeAd(AdKind kind, std::optional<int> placement, std::function<void()> onComplete);

    void RequestAd();
    bool Ready() const;
    void Show();

private:
    void OnEvent(int placement, SAEvent event);

    const AdKind kind_;
    const std::optional<int> placement_;
    std::function<void()> onComplete_;
    bool isLoadingInProgress_ = false;
    RetryDelay retry_;
    RouterSide side_;
    engine::ScopedSubscription online_;
};

class InterstitialAd : public IInterestialAd {
public:
    explicit InterstitialAd(std::function<void()> onComplete);
    void ShowAd() override { ad_.Show(); }
    bool IsAdReady() override { return ad_.Ready(); }
    std::string Name() const override { return networks::ChildrenAdSdk::NETWORK; }

private:
    SuperawesomeAd ad_;
};

/// A closed video always counts as watched here: the viewer cannot close it before its end.
class RewardAd : public IRewardVideoAd {
public:
    RewardAd(std::function<void()> onComplete, std::function<void()> onInComplete);
    void ShowAd() override { ad_.Show(); }
    bool IsAdReady() override { return ad_.Ready(); }
    std::string Name() const override { return networks::ChildrenAdSdk::NETWORK; }

private:
    SuperawesomeAd ad_;
};

}  // namespace zep::ads::SuperawesomeAds
