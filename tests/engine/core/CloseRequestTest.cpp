/*
 * Pushes one platform event into a fresh runtime and runs a single frame, once for each pairing of
 * event and hold. Holding affects a close request but not a quit signal, and the event stays
 * visible to the game.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

using Kind = engine::PlatformEvent::Kind;

TEST(CloseRequest, EndsTheRunUnlessHeldAndAQuitSignalEndsItEvenWhenHeld) {
    struct Case {
        const char* name;
        Kind event;
        bool held;
        bool quits;
    };
    const Case cases[] = {
        {"close", Kind::CloseRequested, false, true},
        {"close, held", Kind::CloseRequested, true, false},
        {"quit signal", Kind::Quit, false, true},
        {"quit signal, held", Kind::Quit, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HeadlessPlatform platform({1280, 720});
        engine::Runtime runtime({}, &platform);
        runtime.HoldCloseRequests(c.held);
        // Queued before the frame runs, since that same frame must both list the event and decide
        // on quitting.
        platform.Push({.kind = c.event});
        runtime.Frame(platform.NextFrameDelta());
        EXPECT_EQ(runtime.QuitRequested(), c.quits);
        ASSERT_EQ(runtime.FrameEvents().size(), 1u) << "the game sees it either way";
        EXPECT_EQ(runtime.FrameEvents()[0].kind, c.event);
    }
}

}  // namespace
