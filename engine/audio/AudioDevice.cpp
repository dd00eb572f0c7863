/*
 * Works out how many sound frames are due from elapsed time when no device sets the pace.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Rounding the running total keeps fractions: steps worth 0.48 frames return 0, 1, 0, 1.
int NullAudioDevice::ClockFrames(double dt) {
    clock_ += dt;
    const std::int64_t due = std::llround(clock_ * AudioMixer::OUTPUT_FREQUENCY);
    const std::int64_t n = due - rendered_;
    rendered_ = due;
    return n > 0 ? static_cast<int>(n) : 0;
}

int NullAudioDevice::FramesToRender(double dt) { return ClockFrames(dt); }

}  // namespace engine
