/*
 * Writes an event to the run's trace, then sends it to the analytics sink with the time since the
 * start; without a current run the event is dropped silently.
 */
#include "game/foundation/AnalyticsManager.h"

#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsSink.h"

void AnalyticsManager::SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    runtime->GetTrace().Write("analytics", {{"name", name}, {"parameter", parameterName}, {"value", parameterVal}});
    engine::AnalyticsSink::For(*runtime).Send({name, parameterName, parameterVal, runtime->GetTime().TimeSinceStart()});
}
