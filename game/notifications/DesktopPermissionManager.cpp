/*
 * Answers permission questions on a desktop, where no dialog is shown. Asking writes a log line
 * and a trace event, then runs the same check as HasPermission and drops its result. That check
 * turns the storage and camera permissions into questions to the device service.
 */
#include "game/notifications/DesktopPermissionManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/DevicePermissions.h"

namespace PermissionManagement::Implementors::Desktop {

const char* DesktopPermissionManager::Name(PermissionType permission) {
    switch (permission) {
        case PermissionType::RECORD_AUDIO: return "android.permission.RECORD_AUDIO";
        case PermissionType::WRITE_EXTERNAL_STORAGE: return "android.permission.WRITE_EXTERNAL_STORAGE";
        case PermissionType::CAMERA: return "android.permission.CAMERA";
    }
    // Reached only by a value outside the enum, cast from a number for example; HasPermission
    // answers false for the same case.
    return "unknown";
}

void DesktopPermissionManager::AskPermission(PermissionType permission) {
    engine::Log::Info("permissions", std::string("Ask : ") + Name(permission));
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.GetTrace().Write("permission_asked", {{"permission", Name(permission)}});
    (void)HasPermission(permission);
}

bool DesktopPermissionManager::HasPermission(PermissionType permission) {
    engine::DevicePermissions& device = engine::DevicePermissions::Current();
    switch (permission) {
        // Answered without asking the device, so true here does not prove that a microphone is
        // present.
        case PermissionType::RECORD_AUDIO: return true;
        case PermissionType::WRITE_EXTERNAL_STORAGE: return device.Granted(engine::DeviceAccess::Pictures);
        case PermissionType::CAMERA: return device.Granted(engine::DeviceAccess::Camera);
    }
    return false;
}

}  // namespace PermissionManagement::Implementors::Desktop
