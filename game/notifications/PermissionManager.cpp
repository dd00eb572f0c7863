/*
 * Finds the object that answers permission questions, creating the desktop one when the current
 * runtime has none.
 */
#include "game/notifications/PermissionManager.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "game/notifications/DesktopPermissionManager.h"

namespace PermissionManagement {

IPermissionGranter& PermissionManager::PermissionGranter() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // A granter already provided to the runtime wins, so another one can stand in for the
    // desktop's if it is there before the first use.
    if (IPermissionGranter* granter = runtime.Get<IPermissionGranter>()) return *granter;
    return runtime.Own<Implementors::Desktop::DesktopPermissionManager, IPermissionGranter>(
        std::make_unique<Implementors::Desktop::DesktopPermissionManager>());
}

bool PermissionManager::HasPermissions(const std::vector<PermissionType>& permissions) {
    bool all = true;
    // The call stands before the && on purpose: the other way round, the first missing permission
    // would skip the remaining checks. An empty list gives true.
    for (const PermissionType permission : permissions) all = HasPermission(permission) && all;
    return all;
}

}  // namespace PermissionManagement
