/*
 * Raises real signals in the test process and checks that a live QuitSignals object turns them
 * into Quit events from HeadlessPlatform::PollEvents. Destroying the object must put the earlier
 * handler back, and a new one must not report the old signal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "engine/platform/QuitSignals.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {
bool AsksToQuit(engine::HeadlessPlatform& platform) {
    std::vector<engine::PlatformEvent> events;
    platform.PollEvents(events);
    return std::ranges::any_of(events, [](const engine::PlatformEvent& e) { return e.kind == engine::PlatformEvent::Kind::Quit; });
}

void (*CurrentHandler(int signal))(int) {
    struct sigaction now{};
    // With no new action given, sigaction only reads the handler in place.
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}
}  // namespace

TEST(QuitSignals, EachQuitSignalBecomesAQuitEventAndTheOldHandlerComesBack) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (const int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        const auto before = CurrentHandler(signal);
        engine::HeadlessPlatform platform({16, 16});
        {
            // Has to exist before the raise below: the default action of these signals ends the
            // process.
            const engine::QuitSignals catcher;
            EXPECT_FALSE(AsksToQuit(platform));
            std::raise(signal);
            EXPECT_TRUE(engine::QuitSignals::Received());
            EXPECT_TRUE(AsksToQuit(platform));
        }
        EXPECT_EQ(CurrentHandler(signal), before);
        const engine::QuitSignals fresh;
        EXPECT_FALSE(AsksToQuit(platform)) << "a new catcher starts clear";
    }
}
