#pragma once
#include <vector>

#include "game/notifications/IPermissionGranter.h"

namespace PermissionManagement {

/// The granter of this run (the desktop's), reached from anywhere.
class PermissionManager {
public:
    /// Made on first use in each run.
    static IPermissionGranter& PermissionGranter();
    static void AskPermission(PermissionType permission) { PermissionGranter().AskPermission(permission); }
    static bool HasPermission(PermissionType permission) { return PermissionGranter().HasPermission(permission); }
    /// True when every one is there (each is checked, so the log names all that are missing).
    static bool HasPermissions(const std::vector<PermissionType>& permissions);
};

}  // namespace PermissionManagement
