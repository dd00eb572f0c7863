/*
 * Answers ad requests from configured behaviour and the game's own screens instead of a real
 * network. Load reads a UnitBehaviour, sets loading_ and passes the outcome to Answer, which
 * settles the flags and raises Loaded or FailedToLoad. Show needs loaded_, spends it and ends in
 * OnClosed or ShowFailed. These answers travel through Later and After, which wait on the routine
 * host before touching the ad, so no event is raised inside the call that asked for it.
 */
#include "game/ads/networks/SimulatedAd.h"

#include <functional>

#include "engine/core/DataLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Reachability.h"
#include "engine/services/RemoteConfig.h"
#include "game/foundation/RoutineHost.h"
#include "game/foundation/providers/IAdScreens.h"

namespace zep::ads::networks {

namespace {

constexpr const char* TAG = "ads";

// Writes `out` only when the field is present and a boolean. A missing or mistyped field leaves
// the value already there, which lets one entry be laid over another. The unit id is cut to 80
// characters to bound the log line.
void TakeBool(const nlohmann::json& entry, const char* field, bool& out, const std::string& unitId) {
    const auto it = entry.find(field);
    if (it == entry.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        engine::Log::Warning(TAG, "simulated unit '" + unitId.substr(0, 80) + "': \"" + field + "\" is not true or false; skipped");
}

void TakeEntry(const nlohmann::json& entry, UnitBehaviour& behaviour, const std::string& unitId) {
    if (!entry.is_object()) {
        engine::Log::Warning(TAG, "simulated unit '" + unitId.substr(0, 80) + "' is not an object; skipped");
        return;
    }
    TakeBool(entry, "fill", behaviour.fill, unitId);
    TakeBool(entry, "fails_to_show", behaviour.failsToShow, unitId);
    TakeBool(entry, "watched_to_end", behaviour.watchedToEnd, unitId);
    const auto seconds = entry.find("load_seconds");
    if (seconds == entry.end()) return;
    if (!seconds->is_number()) {
        engine::Log::Warning(TAG, "simulated unit '" + unitId.substr(0, 80) + "': \"load_seconds\" is not a number; skipped");
        return;
    }
    const double wanted = seconds->get<double>();
    // A configured 90 is held to 60 and a -1 to 0; either then differs from `wanted`, which is
    // what triggers the warning below.
    behaviour.loadSeconds = engine::ClampToRange(wanted, 0.0, UnitBehaviour::LONGEST_LOAD_SECONDS, behaviour.loadSeconds);
    if (behaviour.loadSeconds != wanted)
        engine::Log::Warning(TAG, "simulated unit '" + unitId.substr(0, 80) + "': load time held to " + std::to_string(behaviour.loadSeconds) + " s");
}

// A wait on the shared routine host; the ad may be gone by its end.
engine::Routine After(std::weak_ptr<SimulatedAd> ad, double seconds, std::function<void(SimulatedAd&)> then) {
    // The parameters are taken by value so that they live in the coroutine across the wait. Even a
    // wait of zero seconds gives up one frame, so `then` runs after the caller has returned.
    if (seconds > 0.0)
        co_await engine::Seconds(seconds);
    else
        co_await engine::NextFrame();
    if (std::shared_ptr<SimulatedAd> alive = ad.lock()) then(*alive);
}

void Later(const std::shared_ptr<SimulatedAd>& ad, double seconds, std::function<void(SimulatedAd&)> then) {
    if (auto* host = zep::routines::RoutineHost::GetGenericInstance()) host->StartRoutine(After(ad, seconds, std::move(then)));
}

IAdScreens* Screens() { return engine::Runtime::Current().Get<IAdScreens>(); }

}  // namespace

const char* KindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

UnitBehaviour UnitBehaviour::Read(const nlohmann::json* config, const std::string& unitId) {
    UnitBehaviour behaviour;
    if (!config) return behaviour;
    if (!config->is_object()) {
        engine::Log::Warning(TAG, std::string("\"") + KEY + "\" is not an object; every simulated unit fills");
        return behaviour;
    }
    // The "*" entry goes first and the unit's own is laid over it field by field. With "*" setting
    // load_seconds to 3 and fill to false, a unit that sets only fill to true fills after 3
    // seconds.
    if (const auto every = config->find("*"); every != config->end()) TakeEntry(*every, behaviour, "*");
    if (const auto own = config->find(unitId); own != config->end()) TakeEntry(*own, behaviour, unitId);
    return behaviour;
}

UnitBehaviour UnitBehaviour::Of(const std::string& unitId) {
    return Read(engine::RemoteConfig::For(engine::Runtime::Current()).GetValue(KEY), unitId);
}

SimulatedAd::SimulatedAd(std::string network, std::string unitId, AdKind kind)
    : network_(std::move(network)), unitId_(std::move(unitId)), kind_(kind) {}

void SimulatedAd::Load() {
    // A call while a load is pending or an ad is in hand does nothing and raises no event of its
    // own.
    if (loading_ || loaded_) return;
    loading_ = true;
    Trace("ad_request", {{"child_directed", true}, {"max_ad_content_rating", "G"}});
    const UnitBehaviour behaviour = UnitBehaviour::Of(unitId_);
    // The first obstacle gives the reason: connection, then screens, then the configured fill. A
    // failure waits as long as a success would.
    if (!engine::Reachability::For(engine::Runtime::Current()).Reachable())
        Answer(behaviour.loadSeconds, false, "no connection");
    else if (!Screens())
        Answer(behaviour.loadSeconds, false, "no fill: the game has no ad screens");
    else
        Answer(behaviour.loadSeconds, behaviour.fill, behaviour.fill ? "" : "no fill");
}

void SimulatedAd::Answer(double seconds, bool filled, std::string reason) {
    Later(shared_from_this(), seconds, [filled, reason](SimulatedAd& ad) {
        // The flags are settled before the event is raised, so a FailedToLoad listener may call
        // Load again and a Loaded listener may call Show at once.
        ad.loading_ = false;
        ad.loaded_ = filled;
        if (filled) {
            ad.Trace("ad_loaded", nlohmann::json::object());
            ad.Loaded.Raise();
        } else {
            ad.Trace("ad_failed", {{"reason", reason}});
            ad.FailedToLoad.Raise(reason);
        }
    });
}

void SimulatedAd::Show() {
    IAdScreens* screens = Screens();
    const UnitBehaviour behaviour = UnitBehaviour::Of(unitId_);
    // Load ignores showing_, so the next ad can be loaded while this one is on screen; showing_
    // keeps it from opening on top. A refusal leaves loaded_ alone, so a loaded ad can be tried
    // again.
    if (!loaded_ || showing_) return ShowFailed(showing_ ? "already showing" : "nothing loaded");
    if (!screens) return ShowFailed("the game has no ad screens");
    if (behaviour.failsToShow) return ShowFailed("the network failed to show");
    // One load pays for one showing, so the ad is spent before the screen opens.
    loaded_ = false;
    showing_ = true;
    Trace("ad_show", nlohmann::json::object());
    const std::weak_ptr<SimulatedAd> self = weak_from_this();
    // The network reports the close on the frame after the screen's.
    const auto closed = [self](bool watchedToEnd) {
        if (auto ad = self.lock()) Later(ad, 0.0, [watchedToEnd](SimulatedAd& a) { a.OnClosed(watchedToEnd); });
    };
    // A break card reports true whatever happens; a clip needs both the screen's own `watched` and
    // the configured watchedToEnd.
    if (kind_ == AdKind::Interstitial)
        screens->ShowBreakCard([closed] { closed(true); });
    else
        screens->ShowRewardedClip([closed, toEnd = behaviour.watchedToEnd](bool watched) { closed(watched && toEnd); });
}

void SimulatedAd::OnClosed(bool watchedToEnd) {
    // Cleared before Closed is raised, so a listener can show the next ad from its handler.
    showing_ = false;
    Trace("ad_closed", {{"watched_to_end", watchedToEnd}});
    Closed.Raise(watchedToEnd);
}

void SimulatedAd::ShowFailed(std::string reason) {
    engine::Log::Info(TAG, network_ + " " + unitId_ + ": " + reason);
    Later(shared_from_this(), 0.0, [reason](SimulatedAd& ad) {
        ad.Trace("ad_show_failed", {{"reason", reason}});
        ad.FailedToShow.Raise(reason);
    });
}

void SimulatedAd::Trace(const char* event, nlohmann::json fields) const {
    fields["network"] = network_;
    fields["unit"] = unitId_;
    fields["kind"] = KindName(kind_);
    engine::Runtime::Current().GetTrace().Write(event, std::move(fields));
}

}  // namespace zep::ads::networks
