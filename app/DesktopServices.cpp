#include "app/DesktopServices.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AnalyticsFileSink.h"
#include "app/DesktopAddressOpener.h"
#include "app/DesktopNotifications.h"
#include "app/DesktopPermissions.h"
#include "app/DesktopReachability.h"
#include "app/ShiftedClock.h"
#include "app/V4l2Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/services/AddressOpener.h"
#include "engine/services/DesktopPushService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ScriptedDeviceCamera.h"
#include "engine/services/SettableReachability.h"

namespace app {

namespace {
// A file that is not a picture is a camera that cannot be opened: the photo corner says so and
// offers its own picture.
std::unique_ptr<engine::DeviceCamera> PictureCamera(const std::filesystem::path& file) {
    auto camera = std::make_unique<engine::ScriptedDeviceCamera>();
    std::string why;
    camera->picture = engine::ReadPngFile(file, why);
    if (!camera->picture) {
        camera->missing = "--camera " + file.string() + ": " + why;
        engine::Log::Warning("camera", camera->missing);
    }
    return camera;
}
}  // namespace

void InstallDesktopServices(engine::Runtime& runtime, const Options& options, const std::filesystem::path& dataDir) {
    engine::AnalyticsSink::Install(runtime, std::make_unique<AnalyticsFileSink>(dataDir / AnalyticsFileSink::FILE_NAME));
    std::vector<engine::PushMessage> messages;
    for (const auto& [key, value] : options.push) messages.push_back({.from = "command line", .data = {{key, value}}});
    engine::PushService::Install(runtime, std::make_unique<engine::DesktopPushService>(std::move(messages)));
    engine::RemoteConfig::For(runtime).Load(options.remoteConfig.empty() ? dataDir / engine::RemoteConfig::FILE_NAME : options.remoteConfig);
    // Headless runs repeat exactly, whatever network the machine has.
    if (options.offline)
        engine::Reachability::Install(runtime, std::make_unique<engine::SettableReachability>(engine::NetworkReachability::NotReachable));
    else if (!options.headless)
        engine::Reachability::Install(runtime, std::make_unique<DesktopReachability>());
    // Random play keeps the photos it saves in its data folder, out of the user's own pictures.
    if (options.monkey) ::setenv("XDG_PICTURES_DIR", (dataDir / "Pictures").c_str(), 1);
    // The webcam only in a window without --camera; a headless run without it has no camera.
    const bool webcam = options.camera.empty() && !options.headless;
    if (!options.camera.empty()) engine::DeviceCamera::Install(runtime, PictureCamera(options.camera));
    else if (webcam) engine::DeviceCamera::Install(runtime, std::make_unique<V4l2Camera>());
    engine::DevicePermissions::Install(runtime, std::make_unique<DesktopPermissions>(webcam ? "/dev" : ""));
    if (options.clockOffsetHours != 0.0) runtime.Own<ShiftedClock, IClock>(std::make_unique<ShiftedClock>(options.clockOffsetHours));
    if (options.headless) return;
    engine::AddressOpener::Install(runtime, std::make_unique<DesktopAddressOpener>());
    engine::LocalNotifications::Install(runtime, std::make_unique<DesktopNotifications>(runtime.GetAssets().Root() / "art/boy/head.svg",
                                                                                           options.reminderDelayScale));
}

}  // namespace app
