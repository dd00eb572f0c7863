#include "engine/services/AnalyticsSink.h"

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/services/RecordingAnalyticsSink.h"

namespace engine {

namespace {
// Keeps the sink with the run it belongs to.
class AnalyticsSinkHolder : public System {
public:
    explicit AnalyticsSinkHolder(std::unique_ptr<AnalyticsSink> s) : sink(std::move(s)) {}
    void Step(FramePhase) override {}
    std::unique_ptr<AnalyticsSink> sink;
};
}  // namespace

AnalyticsSink& AnalyticsSink::For(Runtime& runtime) {
    if (auto* holder = runtime.FindSystem<AnalyticsSinkHolder>()) return *holder->sink;
    return Install(runtime, std::make_unique<RecordingAnalyticsSink>());
}

AnalyticsSink& AnalyticsSink::Install(Runtime& runtime, std::unique_ptr<AnalyticsSink> sink) {
    if (auto* holder = runtime.FindSystem<AnalyticsSinkHolder>()) {
        holder->sink = std::move(sink);
        return *holder->sink;
    }
    return *runtime.AddSystem(std::make_unique<AnalyticsSinkHolder>(std::move(sink))).sink;
}

}  // namespace engine
