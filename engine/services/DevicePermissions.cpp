/*
 * Answers whether a device may be used by asking the subclass's Missing for a reason, where an
 * empty reason means yes. The installed object belongs to the runtime, and a scripted one is
 * created when none is there.
 */
#include "engine/services/DevicePermissions.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/ScriptedDevicePermissions.h"

namespace engine {

bool DevicePermissions::Granted(DeviceAccess access) {
    const std::string missing = Missing(access);
    // The trace needs a current run, but the answer and the warning do not depend on one.
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->GetTrace().Write("permission_checked", {{"access", Name(access)}, {"granted", missing.empty()}});
    if (!missing.empty()) Log::Warning("permissions", std::string(Name(access)) + " missing: " + missing);
    return missing.empty();
}

const char* DevicePermissions::Name(DeviceAccess access) {
    switch (access) {
        case DeviceAccess::Camera: return "camera";
        case DeviceAccess::Pictures: return "pictures";
    }
    // Reached only by a value outside the enumerators, so the caller still gets a printable
    // string.
    return "unknown";
}

DevicePermissions& DevicePermissions::For(Runtime& runtime) {
    if (DevicePermissions* permissions = runtime.Get<DevicePermissions>()) return *permissions;
    return Install(runtime, std::make_unique<ScriptedDevicePermissions>());
}

DevicePermissions& DevicePermissions::Current() { return For(Runtime::Current()); }

DevicePermissions& DevicePermissions::Install(Runtime& runtime, std::unique_ptr<DevicePermissions> permissions) {
    return runtime.Own(std::move(permissions));
}

}  // namespace engine
