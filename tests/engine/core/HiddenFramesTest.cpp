#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

/// A window that the test minimises and restores.
struct MinimisablePlatform : engine::HeadlessPlatform {
    bool hidden = false;
    bool Hidden() const override { return hidden; }
};

/// One letter a frame: 'u' when only the update passes ran, 'd' when the frame was drawn too.
struct FrameLog : engine::System {
    std::string frames;
    void Step(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::LateUpdate) frames += 'u';
        if (phase == engine::FramePhase::Render) frames.back() = 'd';
    }
};

// The game goes on behind a minimised window (its routines, the save), with nothing drawn.
TEST(HiddenFrames, AMinimisedWindowIsNotDrawnButTheGameGoesOn) {
    MinimisablePlatform platform;
    engine::Runtime runtime(engine::RuntimeOptions{.assetDir = BIMBLY_SOURCE_ASSETS}, &platform);
    FrameLog& log = runtime.AddSystem(std::make_unique<FrameLog>());
    for (const bool hidden : {false, false, true, true, true, false}) {
        platform.hidden = hidden;
        runtime.Frame(platform.NextFrameDelta());
    }
    EXPECT_EQ(log.frames, "dduuud");
    EXPECT_NEAR(runtime.GetTime().TimeSinceStart(), 6.0 / 60.0, 1e-9);
}

}  // namespace
