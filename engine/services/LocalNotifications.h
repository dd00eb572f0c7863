#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// One reminder for the device to show later, while the game is in the background.
struct LocalNotification {
    std::string title;
    std::string message;
    /// From the moment it is scheduled.
    double delaySeconds = 0.0;
};

/// The device's reminders: shows a notification after a delay and cancels them all.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Every reminder of the game that has not been shown yet.
    virtual void CancelAll() = 0;
    virtual std::size_t PendingCount() const = 0;

    /// The service of this run: the one installed (the program installs the desktop one with a
    /// window), else a recording one that shows nothing, made on first use.
    static LocalNotifications& For(Runtime& runtime);
    static LocalNotifications& Current();
    /// Replaces the service of this run (tests install a double).
    static LocalNotifications& Install(Runtime& runtime, std::unique_ptr<LocalNotifications> service);
};

}  // namespace engine
