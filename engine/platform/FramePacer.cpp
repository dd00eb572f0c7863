#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::SetTargetFrameRate(int fps) { interval_ = 1.0 / (fps > 0 ? fps : DEFAULT_FPS); }

double FramePacer::WaitBefore(double now) const { return due_ ? std::max(0.0, *due_ - now) : 0.0; }

double FramePacer::Begin(double now) {
    // The first frame, or one after a stall: due times count again from now.
    if (!due_ || now - *due_ > MAX_CATCH_UP_FRAMES * interval_) due_ = now;
    due_ = *due_ + interval_;
    const double delta = lastStart_ ? now - *lastStart_ : interval_;
    lastStart_ = now;
    return std::clamp(delta, 0.0, MAX_DELTA);
}

}  // namespace engine
