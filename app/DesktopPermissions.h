#pragma once
#include <filesystem>
#include <string>

#include "engine/services/DevicePermissions.h"

namespace app {

/// A desktop asks nothing, so a permission is the thing itself: a camera device this user may
/// open, a Pictures folder this user may write in (or make).
class DesktopPermissions : public engine::DevicePermissions {
public:
    /// `devices`: where the webcams are; empty when a stand-in (--camera, a headless run) is the camera.
    explicit DesktopPermissions(std::filesystem::path devices) : devices_(std::move(devices)) {}

protected:
    std::string Missing(engine::DeviceAccess access) override;

private:
    std::filesystem::path devices_;
};

}  // namespace app
