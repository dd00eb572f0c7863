#include <gtest/gtest.h>

#include "app/DesktopNotifications.h"

namespace {

// Nothing here waits for a reminder to come due: the delays are the game's own.
TEST(DesktopNotifications, KeepsWhatIsScheduledUntilCancelledAndDropsTheRestAtTheEnd) {
    app::DesktopNotifications reminders(BIMBLY_SOURCE_ASSETS "/art/boy/head.svg", 1.0);
    for (double delay : {1800.0, 3600.0, 86400.0}) reminders.Schedule({.title = "Bimbly Boy", .message = "Brush my teeth!", .delaySeconds = delay});
    EXPECT_EQ(reminders.PendingCount(), 3u);
    reminders.CancelAll();
    EXPECT_EQ(reminders.PendingCount(), 0u);
    reminders.Schedule({.title = "Bimbly Boy", .message = "Bathe me.", .delaySeconds = 1800.0});
    EXPECT_EQ(reminders.PendingCount(), 1u);
}

// Half a second of slack: the seconds are read on the wall clock a moment after scheduling.
TEST(DesktopNotifications, EveryDelayIsScaledTheNextDueIsTheSoonest) {
    for (const double scale : {1.0, 0.01}) {
        SCOPED_TRACE(scale);
        app::DesktopNotifications reminders(BIMBLY_SOURCE_ASSETS "/art/boy/head.svg", scale);
        EXPECT_EQ(reminders.SecondsToNext(), std::nullopt);
        for (double delay : {86400.0, 3600.0, 1800.0}) reminders.Schedule({.title = "Bimbly Boy", .message = "Feed me!", .delaySeconds = delay});
        EXPECT_NEAR(reminders.SecondsToNext().value_or(-1.0), 1800.0 * scale, 0.5);
        reminders.CancelAll();
        EXPECT_EQ(reminders.SecondsToNext(), std::nullopt);
    }
}

}  // namespace
