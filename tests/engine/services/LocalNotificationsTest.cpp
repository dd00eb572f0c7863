/*
 * Checks which notification service a runtime hands out: a recording one by default, and the
 * installed one once Install has run. Pending notifications belong to the service of one runtime,
 * so another runtime starts with none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestRuntime.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RecordingLocalNotifications.h"

namespace {

TEST(LocalNotifications, ARunWithoutAServiceRecordsAndEachRunStartsEmpty) {
    {
        test::TestRuntime t;
        engine::LocalNotifications& service = engine::LocalNotifications::For(t.runtime);
        ASSERT_NE(dynamic_cast<engine::RecordingLocalNotifications*>(&service), nullptr);
        service.Schedule({.title = "Bimbly Boy", .message = "Hello", .delaySeconds = 1800});
        // The same object must come back, or the notification just scheduled would be lost to
        // later callers.
        EXPECT_EQ(&engine::LocalNotifications::For(t.runtime), &service);
        EXPECT_EQ(service.PendingCount(), 1u);
    }
    test::TestRuntime next;
    EXPECT_EQ(engine::LocalNotifications::For(next.runtime).PendingCount(), 0u);
}

TEST(LocalNotifications, AnInstalledServiceReplacesTheRecordingOne) {
    test::TestRuntime t;
    // Makes the default service exist first, so Install has to replace one already in use.
    engine::LocalNotifications::For(t.runtime).Schedule({.title = "a", .message = "b", .delaySeconds = 1});
    auto installed = std::make_unique<engine::RecordingLocalNotifications>();
    // Taken before the move, which leaves the unique_ptr null.
    engine::RecordingLocalNotifications* own = installed.get();
    engine::LocalNotifications::Install(t.runtime, std::move(installed));
    EXPECT_EQ(&engine::LocalNotifications::For(t.runtime), own);
    own->Schedule({.title = "a", .message = "b", .delaySeconds = 1});
    own->CancelAll();
    EXPECT_EQ(own->PendingCount(), 0u);
    EXPECT_EQ(own->cancels, 1);
}

}  // namespace
