#include "game/notifications/AnalyticsManager.h"

#include "engine/core/Runtime.h"

void AnalyticsManager::SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal) {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        runtime->GetTrace().Write("analytics", {{"name", name}, {"parameter", parameterName}, {"value", parameterVal}});
    if (sink) sink(name, parameterName, parameterVal);
}
