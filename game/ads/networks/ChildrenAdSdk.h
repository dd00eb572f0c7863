#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "game/ads/networks/SimulatedAd.h"

namespace zep::ads::networks {

/// The simulated children's network: ads by placement number and, as on the real one, a single
/// event handler per ad kind for the whole run (registering one replaces the one before).
class ChildrenAdSdk {
public:
    enum class SAEvent { adLoaded, adFailedToLoad, adShown, adFailedToShow, adEnded, adClosed };
    using Handler = std::function<void(int placement, SAEvent event)>;

    static constexpr const char* NETWORK = "superawesome";

    /// The network of this run.
    static ChildrenAdSdk& Current();

    /// An empty handler leaves the registered one as it was.
    void SetHandler(AdKind kind, Handler handler);
    void Load(int placement, AdKind kind);
    bool HasAdAvailable(int placement, AdKind kind) const;
    void Play(int placement, AdKind kind);

private:
    SimulatedAd& AdFor(int placement, AdKind kind);
    void Raise(AdKind kind, int placement, SAEvent event) const;

    std::map<std::pair<int, AdKind>, std::shared_ptr<SimulatedAd>> ads_;
    std::array<Handler, 2> handlers_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace zep::ads::networks
