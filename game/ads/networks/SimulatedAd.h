#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Event.h"

namespace zep::ads::networks {

enum class AdKind { Interstitial, RewardedVideo };

/// How a simulated unit behaves. The remote configuration's "SIMULATED_ADS" object holds one
/// entry per unit id, and "*" for every other unit; a missing field keeps its value here.
struct UnitBehaviour {
    static constexpr const char* KEY = "SIMULATED_ADS";
    static constexpr double LONGEST_LOAD_SECONDS = 60.0;

    /// False: every load ends in "no fill".
    bool fill = true;
    double loadSeconds = 1.0;
    bool failsToShow = false;
    /// False: a rewarded clip is cut short, so it earns nothing.
    bool watchedToEnd = true;

    /// The behaviour of `unitId` in `config` (the "SIMULATED_ADS" value); odd fields are logged and skipped.
    static UnitBehaviour Read(const nlohmann::json* config, const std::string& unitId);
    /// The behaviour of `unitId` in this run's remote configuration.
    static UnitBehaviour Of(const std::string& unitId);
};

/// One ad of a simulated network for one unit id. It shows the game's own screens (the break
/// card, the boy's clip); every request it makes is child-directed and for general audiences,
/// and every answer comes on a later frame. Made with std::make_shared: its waits hold it weakly.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(std::string network, std::string unitId, AdKind kind);

    /// Asks for an ad: Loaded or FailedToLoad follows. Without a connection, or without the
    /// game's ad screens, there is no fill.
    void Load();
    bool IsLoaded() const { return loaded_; }
    bool IsLoading() const { return loading_; }
    /// Shows the loaded ad: Closed when it is over, FailedToShow when it cannot be shown.
    void Show();

    const std::string& Network() const { return network_; }
    const std::string& UnitId() const { return unitId_; }
    AdKind Kind() const { return kind_; }

    engine::Event<> Loaded;
    engine::Event<std::string> FailedToLoad;
    /// True when a rewarded clip played to its end (always true for a break card).
    engine::Event<bool> Closed;
    engine::Event<std::string> FailedToShow;

private:
    void Answer(double seconds, bool filled, std::string reason);
    void ShowFailed(std::string reason);
    void OnClosed(bool watchedToEnd);
    void Trace(const char* event, nlohmann::json fields) const;

    const std::string network_;
    const std::string unitId_;
    const AdKind kind_;
    bool loaded_ = false;
    bool loading_ = false;
    bool showing_ = false;
};

const char* KindName(AdKind kind);

}  // namespace zep::ads::networks
