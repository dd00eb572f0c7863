/*
 * Sends an event to the trace and the engine's analytics sink when a run is current, then to the
 * `sink` callback with or without a run.
 */
#include "game/notifications/AnalyticsManager.h"

#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsSink.h"

void AnalyticsManager::SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal) {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) {
        runtime->GetTrace().Write("analytics", {{"name", name}, {"parameter", parameterName}, {"value", parameterVal}});
        engine::AnalyticsSink::For(*runtime).Send({name, parameterName, parameterVal, runtime->GetTime().TimeSinceStart()});
    }
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (sink) sink(name, parameterName, parameterVal);
}
