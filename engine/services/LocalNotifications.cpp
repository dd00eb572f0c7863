/*
 * Finds the run's reminder service, or gives the runtime a recording one when there is none, so
 * scheduling works without a device behind it.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/core/Runtime.h"
#include "engine/services/RecordingLocalNotifications.h"

namespace engine {

LocalNotifications& LocalNotifications::For(Runtime& runtime) {
    if (LocalNotifications* service = runtime.Get<LocalNotifications>()) return *service;
    return Install(runtime, std::make_unique<RecordingLocalNotifications>());
}

LocalNotifications& LocalNotifications::Current() { return For(Runtime::Current()); }

// Ownership passes to the runtime; callers keep only the reference.
LocalNotifications& LocalNotifications::Install(Runtime& runtime, std::unique_ptr<LocalNotifications> service) {
    return runtime.Own(std::move(service));
}

}  // namespace engine
