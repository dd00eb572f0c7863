#pragma once
#include "game/notifications/PermissionType.h"

/// Asks the platform for a permission, and tells whether one is there.
class IPermissionGranter {
public:
    virtual ~IPermissionGranter() = default;
    /// Starts the platform's request; the answer is not awaited.
    virtual void AskPermission(PermissionType permission) = 0;
    virtual bool HasPermission(PermissionType permission) = 0;
};
