/*
 * Drives a FramePacer on a simulated clock, so ten seconds of play need no real waiting. Each turn
 * of the loop in Screen::Run asks WaitBefore for a delay, moves the clock on, takes the frame's
 * delta from Begin, then adds the cost of the work and of the screen refresh. The tests read back
 * only the frame count and the deltas, and vary the refresh rate, the asked rate, slow frames and
 * one long stall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

/// A window's loop on a made-up clock: wait as the pacer says (the sleep overshooting by
/// `oversleep`), run the frame (`work` seconds), then present, which with vsync waits for the
/// screen's next refresh.
struct Screen {
    double refreshHz;  // 0: no vsync
    double work = 0.004;
    double oversleep = 0.0;
    // Every `slowEvery`-th frame takes `slowWork` instead (0: none).
    int slowEvery = 0;
    double slowWork = 0.0;

    struct Result {
        int frames = 0;
        double gameTime = 0.0;
        std::vector<double> deltas;
    };

    Result Run(engine::FramePacer& pacer, double seconds, double stallAt = -1.0, double stall = 0.0) const {
        Result r;
        double now = 0.0;
        while (now < seconds) {
            const double wait = pacer.WaitBefore(now);
            // The oversleep is charged only when there was a wait at all, as a loop that does not
            // sleep cannot sleep too long.
            if (wait > 0.0) now += wait + oversleep;
            const double delta = pacer.Begin(now);
            r.deltas.push_back(delta);
            r.gameTime += delta;
            ++r.frames;
            // The count is already raised here, so with slowEvery 3 the slow frames are the 3rd,
            // 6th, 9th and so on.
            now += slowEvery > 0 && r.frames % slowEvery == 0 ? slowWork : work;
            if (stallAt >= 0.0 && now >= stallAt) {
                now += stall;
                // Disarms the stall so that it happens once; a negative stallAt means none.
                stallAt = -1.0;
            }
            // Rounds up to a whole refresh: at 144 Hz a frame ending at 4 ms is 0.576 refreshes
            // in, so it is shown at 1/144 s, about 6.9 ms.
            if (refreshHz > 0.0) now = std::ceil(now * refreshHz) / refreshHz;
        }
        return r;
    }
};

}  // namespace

TEST(FramePacer, RunsSixtyFramesASecondOnEveryScreen) {
    struct Case {
        const char* name;
        Screen screen;
    };
    const Case cases[] = {
        {"60 Hz", {60.0}},
        {"75 Hz", {75.0}},
        {"144 Hz", {144.0}},
        {"240 Hz", {240.0}},
        {"no vsync", {0.0}},
        {"no vsync, sleeps a millisecond long", {0.0, 0.004, 0.001}},
        {"144 Hz, sleeps a millisecond long", {144.0, 0.004, 0.001}},
        {"every tenth frame slow", {144.0, 0.004, 0.0, 10, 0.030}},
        {"every third frame slow", {0.0, 0.010, 0.0, 3, 0.024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FramePacer pacer;
        const Screen::Result r = c.screen.Run(pacer, 10.0);
        // In the last case three frames cost 10 + 10 + 24 = 44 ms, within the 50 ms that three
        // frames have at sixty a second, so a single 24 ms frame must not lower the total.
        EXPECT_NEAR(r.frames, 600, 2);
        EXPECT_NEAR(r.gameTime, 10.0, 0.05) << "game time keeps up with the clock";
    }
}

TEST(FramePacer, AskedRatesAndTheDefault) {
    const Screen fast{240.0};
    // Zero and negative rates must give the same 600 frames as asking for 60.
    for (const auto& [asked, frames] : {std::pair{30, 300}, {60, 600}, {0, 600}, {-1, 600}, {120, 1200}}) {
        SCOPED_TRACE(asked);
        engine::FramePacer pacer;
        pacer.SetTargetFrameRate(asked);
        EXPECT_NEAR(fast.Run(pacer, 10.0).frames, frames, 2);
    }
}

TEST(FramePacer, AStallAdvancesTheGameByAtMostATenthAndIsNotCaughtUpInABurst) {
    engine::FramePacer pacer;
    const Screen::Result r = Screen{144.0}.Run(pacer, 3.0, 1.0, 0.5);
    double longest = 0.0;
    int shortFrames = 0;
    for (double d : r.deltas) {
        longest = std::max(longest, d);
        // Half a normal frame, about 8.3 ms, is the limit below which a frame counts as rushed.
        if (d < 0.5 / 60.0) ++shortFrames;
    }
    EXPECT_DOUBLE_EQ(longest, engine::FramePacer::MAX_DELTA);
    EXPECT_EQ(shortFrames, 0) << "no rush of frames after the stall";
    // Of 3 seconds 0.5 are lost, and the remaining 2.5 at sixty a second make 150 frames.
    EXPECT_NEAR(r.frames, 150, 2) << "the half second lost is not made up";
}
