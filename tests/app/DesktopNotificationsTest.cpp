#include <gtest/gtest.h>

#include "app/DesktopNotifications.h"

namespace {

// Nothing here waits for a reminder to come due: the delays are the game's own.
TEST(DesktopNotifications, KeepsWhatIsScheduledUntilCancelledAndDropsTheRestAtTheEnd) {
    app::DesktopNotifications reminders(BIMBLY_SOURCE_ASSETS "/art/boy/head.svg");
    for (double delay : {1800.0, 3600.0, 86400.0}) reminders.Schedule({.title = "Bimbly Boy", .message = "Brush my teeth!", .delaySeconds = delay});
    EXPECT_EQ(reminders.PendingCount(), 3u);
    reminders.CancelAll();
    EXPECT_EQ(reminders.PendingCount(), 0u);
    reminders.Schedule({.title = "Bimbly Boy", .message = "Bathe me.", .delaySeconds = 1800.0});
    EXPECT_EQ(reminders.PendingCount(), 1u);
}

}  // namespace
