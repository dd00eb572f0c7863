#pragma once
#include <cstdint>

namespace engine {

/// The game clock. All values are seconds of game time; headless runs step it virtually.
class Time {
public:
    /// Seconds the current frame advanced the clock.
    double DeltaTime() const { return deltaTime_; }
    /// Seconds since the application started.
    double TimeSinceStart() const { return time_; }
    /// Seconds since the active scene finished loading.
    double TimeSinceLevelLoad() const { return time_ - levelLoadedAt_; }
    /// Seconds of one physics step (50 Hz).
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    /// Frames run so far; the first frame is 1.
    std::uint64_t FrameCount() const { return frameCount_; }

private:
    friend class Runtime;
    friend class SceneManager;
    void Advance(double dt) {
        deltaTime_ = dt;
        time_ += dt;
        ++frameCount_;
    }
    void MarkLevelLoaded() { levelLoadedAt_ = time_; }

    double deltaTime_ = 0.0;
    double time_ = 0.0;
    double levelLoadedAt_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
