/*
 * Finds the run's analytics sink, or gives the runtime an in-memory recorder when there is none,
 * so callers need no null check.
 */
#include "engine/services/AnalyticsSink.h"

#include "engine/core/Runtime.h"
#include "engine/services/RecordingAnalyticsSink.h"

namespace engine {

AnalyticsSink& AnalyticsSink::For(Runtime& runtime) {
    if (AnalyticsSink* sink = runtime.Get<AnalyticsSink>()) return *sink;
    return Install(runtime, std::make_unique<RecordingAnalyticsSink>());
}

AnalyticsSink& AnalyticsSink::Install(Runtime& runtime, std::unique_ptr<AnalyticsSink> sink) {
    return runtime.Own(std::move(sink));
}

}  // namespace engine
