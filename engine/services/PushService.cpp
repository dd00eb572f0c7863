#include "engine/services/PushService.h"

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/services/DesktopPushService.h"

namespace engine {

namespace {
// Keeps the service with the run it belongs to.
class PushServiceHolder : public System {
public:
    explicit PushServiceHolder(std::unique_ptr<PushService> s) : service(std::move(s)) {}
    void Step(FramePhase) override {}
    std::unique_ptr<PushService> service;
};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "available" : "unavailable";
}

PushService& PushService::For(Runtime& runtime) {
    if (auto* holder = runtime.FindSystem<PushServiceHolder>()) return *holder->service;
    return Install(runtime, std::make_unique<DesktopPushService>());
}

PushService& PushService::Install(Runtime& runtime, std::unique_ptr<PushService> service) {
    if (auto* holder = runtime.FindSystem<PushServiceHolder>()) {
        holder->service = std::move(service);
        return *holder->service;
    }
    return *runtime.AddSystem(std::make_unique<PushServiceHolder>(std::move(service))).service;
}

}  // namespace engine
