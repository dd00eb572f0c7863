#pragma once
#include "game/notifications/IPermissionGranter.h"

namespace PermissionManagement::Implementors::Desktop {

/// A desktop asks the user nothing: asking checks that the device can be used and logs what is
/// missing. The microphone reports itself when it starts (and its hint shows), so asking for it
/// only writes the log line.
class DesktopPermissionManager : public IPermissionGranter {
public:
    void AskPermission(PermissionType permission) override;
    bool HasPermission(PermissionType permission) override;

    /// The platform's name of the permission ("android.permission.CAMERA").
    static const char* Name(PermissionType permission);
};

}  // namespace PermissionManagement::Implementors::Desktop
