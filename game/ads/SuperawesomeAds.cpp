/*
 * Shares the children's network between several users and adapts it to the break service's ad
 * interfaces. Each ad joins the per-run router as a side, requests its placement and hears load
 * results through it; showing goes through the router too, which remembers the shower so that the
 * end of the show reaches that side alone. The ad then runs its completion callback and requests
 * the next one. Placement ids are parsed once per run, and an ad without a valid one neither loads
 * nor shows.
 */
#include "game/ads/SuperawesomeAds.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdIds.h"
#include "game/foundation/KelmInternet.h"

namespace zep::ads::SuperawesomeAds {

namespace {
constexpr const char* TAG = "ads";
networks::ChildrenAdSdk& Sdk() { return networks::ChildrenAdSdk::Current(); }
}  // namespace

std::optional<int> ParsePlacement(const std::string& id, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be consumed: "42" gives 42, while "42x" stops early and is refused, as
    // are an empty id, a number too large for int and "-1".
    if (error == std::errc() && end == id.data() + id.size() && !id.empty() && value >= 0) return value;
    engine::Log::Warning(TAG, std::string("the children's network ") + what + " placement '" + id + "' is not a number; that ad is never ready");
    return std::nullopt;
}

const Manager& Manager::Get() {
    struct Record {
        Manager manager;
        Record() {
            const bool tablet = IsTablet();
            manager.SA_INT_ID = tablet ? AdIds::saTabInterstitialId : AdIds::saMobInterstitialId;
            manager.SA_VIDEO_ID = AdIds::saVideoId;
            manager.interstitialPlacement = ParsePlacement(manager.SA_INT_ID, "interstitial");
            manager.videoPlacement = ParsePlacement(manager.SA_VIDEO_ID, "video");
        }
    };
    // The record is built on first use in a run, so the tablet choice and any parse warning happen
    // once.
    return engine::Runtime::Current().PerRun<Record>().manager;
}

EventRouter& EventRouter::Current() { return engine::Runtime::Current().PerRun<EventRouter>(); }

EventRouter::EventRouter() {
    for (const AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo})
        Sdk().SetHandler(kind, [this, kind](int placement, SAEvent event) { Dispatch(kind, placement, event); });
}

EventRouter::SideId EventRouter::Join(AdKind kind, std::weak_ptr<const void> life, Handler handler) {
    // Sides do not sign off when destroyed; their expired entries are cleared out when the next
    // side joins.
    std::erase_if(sides_, [](const auto& entry) { return entry.second.life.expired(); });
    const SideId id = next_++;
    sides_.emplace(id, Side{kind, std::move(life), std::move(handler)});
    return id;
}

void EventRouter::Play(SideId side, AdKind kind, int placement) {
    // Noted before playing, because the network can raise events from inside Play and Dispatch
    // needs to know whose show it is.
    showing_[kind] = side;
    Sdk().Play(placement, kind);
}

void EventRouter::Dispatch(AdKind kind, int placement, SAEvent event) {
    const bool endsShow = event == SAEvent::adClosed || event == SAEvent::adFailedToShow;
    if (event == SAEvent::adLoaded || event == SAEvent::adFailedToLoad) {
        // Copied: a side may leave or join while it hears the news.
        const std::map<SideId, Side> sides = sides_;
        // A side destroyed by an earlier handler in this loop is still in the copy, so its life is
        // checked again before each call.
        for (const auto& [id, side] : sides)
            if (side.kind == kind && !side.life.expired()) side.handler(placement, event);
        return;
    }
    const auto showing = showing_.find(kind);
    if (showing == showing_.end()) return;
    const SideId shower = showing->second;
    // Forgotten before the handler runs, so a new show started from inside the handler keeps its
    // own entry.
    if (endsShow) showing_.erase(showing);
    if (const auto side = sides_.find(shower); side != sides_.end() && !side->second.life.expired()) {
        // Copied because the handler may cause sides to join or leave, which can remove the entry
        // it came from.
        const Handler handler = side->second.handler;
        handler(placement, event);
    }
}

SuperawesomeAd::SuperawesomeAd(AdKind kind, std::optional<int> placement, std::function<void()> onComplete)
    : kind_(kind), placement_(placement), onComplete_(std::move(onComplete)),
      side_(kind, [this](int p, SAEvent event) { OnEvent(p, event); }) {
    // It asks only while online, so it asks again when the connection comes back.
    online_ = KelmInternet::StatusChange().Listen([this](bool online) {
        if (online) RequestAd();
    });
    // The side has already joined in the initializer list, so the result of this first load is
    // heard.
    RequestAd();
}

void SuperawesomeAd::RequestAd() {
    // Being offline or already loaded ends the request quietly; the connection listener or the end
    // of a show asks again.
    if (!placement_ || !AdIds::superAwesomeEnabled || isLoadingInProgress_ || Ready() || !KelmInternet::Status()) return;
    // Set before Load, so a result that arrives during the call can clear it and is not
    // overwritten.
    isLoadingInProgress_ = true;
    Sdk().Load(*placement_, kind_);
}

bool SuperawesomeAd::Ready() const { return placement_ && Sdk().HasAdAvailable(*placement_, kind_); }

void SuperawesomeAd::Show() {
    if (placement_) EventRouter::Current().Play(side_.Id(), kind_, *placement_);
}

void SuperawesomeAd::OnEvent(int placement, SAEvent event) {
    if (!placement_ || placement != *placement_) return;
    switch (event) {
        case SAEvent::adLoaded:
            engine::Log::Info(TAG, "Superawesome Ad loaded");
            isLoadingInProgress_ = false;
            retry_.Reset();
            break;
        case SAEvent::adFailedToLoad:
            engine::Log::Info(TAG, "Superawesome failed to load");
            // While this flag is set RequestAd returns at once, so the retry below would do
            // nothing without clearing it.
            isLoadingInProgress_ = false;
            retry_.Schedule([this] { RequestAd(); });
            break;
        case SAEvent::adClosed:
        case SAEvent::adFailedToShow:
            // A show that failed still ends the break, so the child's action goes on.
            if (onComplete_) onComplete_();
            RequestAd();
            break;
        default:
            break;
    }
}

InterstitialAd::InterstitialAd(std::function<void()> onComplete)
    : ad_(AdKind::Interstitial, Manager::Get().interstitialPlacement, std::move(onComplete)) {}

// The second callback is left unnamed and unused, since every close here counts as complete.
RewardAd::RewardAd(std::function<void()> onComplete, std::function<void()>)
    : ad_(AdKind::RewardedVideo, Manager::Get().videoPlacement, std::move(onComplete)) {}

}  // namespace zep::ads::SuperawesomeAds
