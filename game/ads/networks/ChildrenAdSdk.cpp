/*
 * Simulates the children's network by keeping one ad for each pair of placement and kind, and
 * turning that ad's signals into events for the single handler of its kind. Loading or playing
 * creates the ad on first use; asking for availability does not.
 */
#include "game/ads/networks/ChildrenAdSdk.h"

#include <string>

#include "engine/core/Runtime.h"

namespace zep::ads::networks {

ChildrenAdSdk& ChildrenAdSdk::Current() { return engine::Runtime::Current().PerRun<ChildrenAdSdk>(); }

void ChildrenAdSdk::SetHandler(AdKind kind, Handler handler) {
    if (handler) handlers_[static_cast<std::size_t>(kind)] = std::move(handler);
}

SimulatedAd& ChildrenAdSdk::AdFor(int placement, AdKind kind) {
    std::shared_ptr<SimulatedAd>& ad = ads_[{placement, kind}];
    if (!ad) {
        ad = std::make_shared<SimulatedAd>(NETWORK, std::to_string(placement), kind);
        // Subscribed once, when the ad is made, so reloading the same ad does not raise its events
        // twice.
        subscriptions_.push_back(ad->Loaded.Listen([this, kind, placement] { Raise(kind, placement, SAEvent::adLoaded); }));
        subscriptions_.push_back(ad->FailedToLoad.Listen([this, kind, placement](const std::string&) { Raise(kind, placement, SAEvent::adFailedToLoad); }));
        subscriptions_.push_back(ad->FailedToShow.Listen([this, kind, placement](const std::string&) { Raise(kind, placement, SAEvent::adFailedToShow); }));
        subscriptions_.push_back(ad->Closed.Listen([this, kind, placement](bool watchedToEnd) {
            // The order matters: listeners decide on the reward at adClosed and must have heard
            // adEnded by then.
            if (watchedToEnd) Raise(kind, placement, SAEvent::adEnded);
            Raise(kind, placement, SAEvent::adClosed);
        }));
    }
    return *ad;
}

void ChildrenAdSdk::Load(int placement, AdKind kind) { AdFor(placement, kind).Load(); }

bool ChildrenAdSdk::HasAdAvailable(int placement, AdKind kind) const {
    // Uses find, since operator[] would add an empty entry for a placement that was never loaded.
    const auto it = ads_.find({placement, kind});
    return it != ads_.end() && it->second->IsLoaded();
}

void ChildrenAdSdk::Play(int placement, AdKind kind) {
    SimulatedAd& ad = AdFor(placement, kind);
    // Read before Show, which may change the loaded state; adShown is raised only for an ad that
    // was loaded.
    const bool shows = ad.IsLoaded();
    ad.Show();
    if (shows) Raise(kind, placement, SAEvent::adShown);
}

void ChildrenAdSdk::Raise(AdKind kind, int placement, SAEvent event) const {
    // Events of a kind without a handler are dropped, as calling an empty std::function would
    // throw.
    if (const Handler& handler = handlers_[static_cast<std::size_t>(kind)]) handler(placement, event);
}

}  // namespace zep::ads::networks
