/*
 * Names the push readiness states and finds the run's push service, giving the runtime a desktop
 * one without messages when there is none.
 */
#include "engine/services/PushService.h"

#include "engine/core/Runtime.h"
#include "engine/services/DesktopPushService.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    // Every status other than Available reads as "unavailable".
    return status == DependencyStatus::Available ? "available" : "unavailable";
}

PushService& PushService::For(Runtime& runtime) {
    if (PushService* service = runtime.Get<PushService>()) return *service;
    return Install(runtime, std::make_unique<DesktopPushService>());
}

PushService& PushService::Install(Runtime& runtime, std::unique_ptr<PushService> service) {
    return runtime.Own(std::move(service));
}

}  // namespace engine
