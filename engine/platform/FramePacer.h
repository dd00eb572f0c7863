#pragma once
#include <optional>

namespace engine {

/// Keeps a window's frames to a steady rate whatever the screen's refresh: each frame is due one
/// interval after the previous one was due (not after it ended), so waits that overshoot a little
/// do not slow the rate down, and the frames after a slow one follow at once until they are back
/// on time. A frame later than a few intervals (a stall) starts the count again rather than
/// rushing a burst of frames out. Times are seconds on any steady clock.
class FramePacer {
public:
    /// The rate the game's per-frame rules are made for.
    static constexpr int DEFAULT_FPS = 60;
    /// Game time one frame may advance at most: a stall (window dragged, debugger) must not
    /// fast-forward the game.
    static constexpr double MAX_DELTA = 0.1;
    /// Frames behind that are made up; later than this, the count starts again.
    static constexpr int MAX_CATCH_UP_FRAMES = 3;

    explicit FramePacer(int fps = DEFAULT_FPS) { SetTargetFrameRate(fps); }

    /// 0 or less asks for the default rate.
    void SetTargetFrameRate(int fps);
    double Interval() const { return interval_; }
    /// Seconds to wait at `now` before the next frame may start; 0 when it is due.
    double WaitBefore(double now) const;
    /// A frame starts at `now`: the game time it advances, at most MAX_DELTA.
    double Begin(double now);

private:
    double interval_ = 1.0 / DEFAULT_FPS;
    std::optional<double> due_;
    std::optional<double> lastStart_;
};

}  // namespace engine
