#include "game/foundation/AnalyticsManager.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IAnalytics.h"

void AnalyticsManager::SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    runtime->GetTrace().Write("analytics", {{"name", name}, {"parameter", parameterName}, {"value", parameterVal}});
    if (IAnalytics* service = runtime->Get<IAnalytics>()) service->SendEvent(name, parameterName, parameterVal);
}
