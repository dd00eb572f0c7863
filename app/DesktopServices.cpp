/*
 * Chooses which service implementations the runtime gets, based on the options. The analytics
 * file, push messages and remote configuration are set up on every run, while the rest depends on
 * --offline, --headless and the clock offset. RunGame calls this after the engine's systems are
 * installed and before the game is.
 */
#include "app/DesktopServices.h"

#include <memory>
#include <vector>

#include "app/AnalyticsFileSink.h"
#include "app/DesktopAddressOpener.h"
#include "app/DesktopNotifications.h"
#include "app/DesktopReachability.h"
#include "app/ShiftedClock.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "engine/services/DesktopPushService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettableReachability.h"

namespace app {

void InstallDesktopServices(engine::Runtime& runtime, const Options& options, const std::filesystem::path& dataDir) {
    engine::AnalyticsSink::Install(runtime, std::make_unique<AnalyticsFileSink>(dataDir / AnalyticsFileSink::FILE_NAME));
    std::vector<engine::PushMessage> messages;
    // Each --push becomes a message of its own with a single key, so two options never share one
    // message.
    for (const auto& [key, value] : options.push) messages.push_back({.from = "command line", .data = {{key, value}}});
    engine::PushService::Install(runtime, std::make_unique<engine::DesktopPushService>(std::move(messages)));
    // A file named on the command line replaces the one in the data folder; the two are not
    // merged.
    engine::RemoteConfig::For(runtime).Load(options.remoteConfig.empty() ? dataDir / engine::RemoteConfig::FILE_NAME : options.remoteConfig);
    // Headless runs repeat exactly, whatever network the machine has.
    if (options.offline)
        engine::Reachability::Install(runtime, std::make_unique<engine::SettableReachability>(engine::NetworkReachability::NotReachable));
    else if (!options.headless)
        engine::Reachability::Install(runtime, std::make_unique<DesktopReachability>());
    if (options.clockOffsetHours != 0.0) runtime.Own<ShiftedClock, IClock>(std::make_unique<ShiftedClock>(options.clockOffsetHours));
    // A headless run stops here, so it starts neither a browser nor the reminder thread. --offline
    // was handled above and applies to both kinds of run.
    if (options.headless) return;
    engine::AddressOpener::Install(runtime, std::make_unique<DesktopAddressOpener>());
    engine::LocalNotifications::Install(runtime, std::make_unique<DesktopNotifications>(runtime.GetAssets().Root() / "art/boy/head.svg",
                                                                                           options.reminderDelayScale));
}

}  // namespace app
