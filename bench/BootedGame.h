#pragma once
#include <string>

#include "bench/BenchOptions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"

namespace bench {

/// The whole game booted headless, drawn at 1280x720, and settled in `scene` (the first-run
/// gift already taken): what the frame benchmarks of a screen open over a scene stand on.
class BootedGame {
public:
    static constexpr double MAX_BOOT_SECONDS = 60.0;
    static constexpr double SETTLE_SECONDS = 3.0;

    /// `startScene` empty boots as the program does (to the room); else straight into it.
    BootedGame(const std::string& scene, const std::string& startScene = {}) : runtime_(Options(true), &platform_) {
        engine::InstallEngineSystems(runtime_, engine::EngineSetup{.headless = true});
        TakeTheFirstRunGift();
        game::InstallGame(runtime_, game::GameConfig{.startScene = startScene});
        const double until = Now() + MAX_BOOT_SECONDS;
        while (!In(scene) && Now() < until) Step();
        StepSeconds(SETTLE_SECONDS);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    void Step() { runtime_.Frame(platform_.NextFrameDelta()); }
    void StepSeconds(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) Step();
    }
    bool In(const std::string& scene) { return runtime_.GetScenes().ActiveSceneName() == scene; }
    engine::Runtime& Runtime() { return runtime_; }
    engine::HeadlessPlatform& Platform() { return platform_; }

private:
    double Now() { return runtime_.GetTime().TimeSinceStart(); }

    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_;
};

}  // namespace bench
