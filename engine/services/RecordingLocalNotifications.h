#pragma once
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace engine {

/// Test double (and the headless stand-in): keeps the reminders it was asked to show.
class RecordingLocalNotifications : public LocalNotifications {
public:
    /// Scheduled and not cancelled, in order.
    std::vector<LocalNotification> pending;
    int cancels = 0;

    void Schedule(const LocalNotification& notification) override { pending.push_back(notification); }
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }
    std::size_t PendingCount() const override { return pending.size(); }
};

}  // namespace engine
