#include "app/DesktopServices.h"

#include <memory>
#include <vector>

#include "app/AnalyticsFileSink.h"
#include "app/DesktopAddressOpener.h"
#include "app/DesktopNotifications.h"
#include "app/ShiftedClock.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "engine/services/DesktopPushService.h"
#include "engine/services/LocalNotifications.h"

namespace app {

void InstallDesktopServices(engine::Runtime& runtime, const Options& options, const std::filesystem::path& dataDir) {
    engine::AnalyticsSink::Install(runtime, std::make_unique<AnalyticsFileSink>(dataDir / AnalyticsFileSink::FILE_NAME));
    std::vector<engine::PushMessage> messages;
    for (const auto& [key, value] : options.push) messages.push_back({.from = "command line", .data = {{key, value}}});
    engine::PushService::Install(runtime, std::make_unique<engine::DesktopPushService>(std::move(messages)));
    if (options.clockOffsetHours != 0.0) runtime.Own<ShiftedClock, IClock>(std::make_unique<ShiftedClock>(options.clockOffsetHours));
    if (options.headless) return;
    engine::AddressOpener::Install(runtime, std::make_unique<DesktopAddressOpener>());
    engine::LocalNotifications::Install(runtime, std::make_unique<DesktopNotifications>(runtime.GetAssets().Root() / "art/boy/head.svg"));
}

}  // namespace app
