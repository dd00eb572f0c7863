#include "app/DesktopPermissions.h"

#include <unistd.h>

#include <vector>

#include "app/V4l2Camera.h"
#include "engine/services/PicturesFolder.h"

namespace app {

std::string DesktopPermissions::Missing(engine::DeviceAccess access) {
    if (access == engine::DeviceAccess::Pictures) return engine::PicturesFolder::WhyNotWritable(engine::PicturesFolder::Find());
    if (devices_.empty()) return {};
    // No camera at all is nothing to allow: the camera itself says there is none.
    const std::vector<std::filesystem::path> cameras = V4l2Camera::Devices(devices_);
    std::string refused;
    for (const std::filesystem::path& camera : cameras) {
        if (::access(camera.c_str(), R_OK | W_OK) == 0) return {};
        refused += (refused.empty() ? "" : ", ") + camera.string();
    }
    return refused.empty() ? std::string() : "this user may not open " + refused + " (the video group?)";
}

}  // namespace app
