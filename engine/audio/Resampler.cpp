/*
 * Stateless conversions of interleaved float buffers, each returning a new vector: one changes the
 * sample rate, the other averages channels into one.
 */
#include "engine/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

std::vector<float> Resample(const std::vector<float>& in, int channels, int from, int to) {
    if (channels <= 0 || from <= 0 || to <= 0) return {};
    if (from == to) return in;
    const std::size_t ch = static_cast<std::size_t>(channels);
    const std::size_t frames = in.size() / ch;
    if (frames == 0) return {};
    // 100 frames from 44100 to 48000 Hz give 108.8, rounded to 109.
    const std::size_t outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) * to / from));
    std::vector<float> out(outFrames * ch);
    const double step = static_cast<double>(from) / to;
    for (std::size_t i = 0; i < outFrames; ++i) {
        // Multiplying from the start, instead of adding step each time, avoids accumulated
        // rounding error.
        const double pos = static_cast<double>(i) * step;
        const std::size_t i0 = static_cast<std::size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(i0));
        // The last input frame has no successor and is blended with itself. Doubling the rate of 4
        // frames puts output 7 at position 3.5, which repeats frame 3.
        const std::size_t i1 = i0 + 1 < frames ? i0 + 1 : frames - 1;
        for (std::size_t c = 0; c < ch; ++c) {
            const float a = in[std::min(i0, frames - 1) * ch + c];
            const float b = in[i1 * ch + c];
            out[i * ch + c] = a + (b - a) * frac;
        }
    }
    return out;
}

std::vector<float> DownmixToMono(const std::vector<float>& in, int channels) {
    if (channels <= 1) return in;
    const std::size_t ch = static_cast<std::size_t>(channels);
    // Integer division drops an incomplete last frame.
    std::vector<float> out(in.size() / ch);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < ch; ++c) sum += in[i * ch + c];
        out[i] = sum / static_cast<float>(ch);
    }
    return out;
}

}  // namespace engine
