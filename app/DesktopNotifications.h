#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace app {

/// Reminders as freedesktop notifications (libnotify). The desktop has no service that keeps
/// them once the program has ended, so a reminder shows only while the game still runs in the
/// background; those still pending when it ends are dropped, with a log line.
class DesktopNotifications : public engine::LocalNotifications {
public:
    /// Each reminder's delay is multiplied by `delayScale` (1 on a played game).
    DesktopNotifications(std::filesystem::path icon, double delayScale);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Schedule(const engine::LocalNotification& notification) override;
    void CancelAll() override;
    std::size_t PendingCount() const override;
    /// Seconds until the next pending reminder shows; none when nothing is pending.
    std::optional<double> SecondsToNext() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Due {
        Clock::time_point at;
        engine::LocalNotification notification;
    };

    /// The worker: sleeps until the next reminder is due and shows it.
    void Run();
    void Show(const engine::LocalNotification& notification);

    const std::string icon_;
    const double delayScale_;
    const bool ready_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Due> pending_;
    bool stopping_ = false;
    bool warned_ = false;
    std::thread worker_;
};

}  // namespace app
