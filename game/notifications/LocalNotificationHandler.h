#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"

/// Calls the child back while the game is away: when it goes to the background or quits, one
/// reminder per activity, least complete first, at 30 minutes, one hour and on each of the
/// next five days; all of them are cancelled when the game comes back.
class LocalNotificationHandler : public engine::Component {
public:
    static constexpr int TotalNotificationCount = 7;
    static constexpr const char* TITLE = "Bimbly Boy";
    static constexpr double DAY = 86400.0;
    static constexpr std::array<double, TotalNotificationCount> DELAYS{1800.0, 3600.0, DAY, 2 * DAY, 3 * DAY, 4 * DAY, 5 * DAY};

    /// Cancels what is pending, then schedules the reminders; nothing without the activities
    /// panel (a pause during the splash).
    void SetLocalNotifications();
    void CancelAll();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnAppPause(bool paused);

    engine::ScopedSubscription pause_, quit_;
};
