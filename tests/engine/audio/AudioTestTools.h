/*
 * Builds test signals, pulls sound out of the mixer and reads the pitch back from samples. Sine
 * and Voice return mono sample vectors to load into a clip or to measure directly, and EstimateF0
 * works on such a vector. MixLeft drives the runtime's own mixer, so back-to-back calls return
 * consecutive stretches of its output.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Runtime.h"

namespace audiotest {

inline std::vector<float> Sine(float hz, float amplitude, int frequency, int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<std::size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / frequency));
    return s;
}

/// A buzzy voice-like tone: a fundamental with a few falling harmonics.
inline std::vector<float> Voice(float f0, float amplitude, int frequency, int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames), 0.0f);
    for (int h = 1; h <= 5; ++h) {
        // Harmonic h gets amplitude / 2h, so the five parts have 1/2, 1/4, 1/6, 1/8 and 1/10 of
        // it. Their sum can't pass about 1.14 times `amplitude`.
        const auto part = Sine(f0 * static_cast<float>(h), amplitude / static_cast<float>(h * 2), frequency, frames);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += part[i];
    }
    return s;
}

/// Fundamental frequency by autocorrelation: the median over voiced 40 ms windows of the lag
/// with the strongest normalised correlation between `lowHz` and `highHz` (70 and 700 by
/// default). 0 when nothing is voiced.
inline double EstimateF0(const std::vector<float>& x, int frequency, int lowHz = 70, int highHz = 700) {
    // At 48000 Hz this gives a window of 1920 samples and lags from 68 to 685. `highHz` must not
    // exceed `frequency`: the refinement below reads the lag before the pick, so minLag has to be
    // at least 1.
    const int window = frequency * 40 / 1000;
    const int minLag = frequency / highHz, maxLag = frequency / lowHz;
    std::vector<double> found;
    // Windows overlap by half. The bound leaves room for the longest lag after the window, so at
    // 48000 Hz an input of 2605 samples or fewer yields 0.
    for (std::size_t start = 0; start + static_cast<std::size_t>(window + maxLag) < x.size();
         start += static_cast<std::size_t>(window / 2)) {
        double energy = 0.0;
        for (int i = 0; i < window; ++i) energy += x[start + static_cast<std::size_t>(i)] * x[start + static_cast<std::size_t>(i)];
        if (energy / window < 1e-5) continue;
        std::vector<double> r(static_cast<std::size_t>(maxLag + 1), 0.0);
        for (int lag = minLag; lag <= maxLag; ++lag) {
            double sum = 0.0, e2 = 0.0;
            for (int i = 0; i < window; ++i) {
                const double a = x[start + static_cast<std::size_t>(i)], b = x[start + static_cast<std::size_t>(i + lag)];
                sum += a * b;
                e2 += b * b;
            }
            // The small term keeps the division defined when the lagged stretch is pure silence.
            r[static_cast<std::size_t>(lag)] = sum / std::sqrt(energy * e2 + 1e-12);
        }
        // The first lag that comes close to the best avoids octave errors.
        const double best = *std::max_element(r.begin() + minLag, r.end());
        if (best < 0.6) continue;
        int pick = minLag;
        // A 200 Hz tone at 48000 Hz peaks at lag 240 and again at 480; stopping at the first peak
        // gives 200 Hz, not 100.
        for (int lag = minLag + 1; lag < maxLag; ++lag)
            if (r[static_cast<std::size_t>(lag)] >= 0.9 * best && r[static_cast<std::size_t>(lag)] >= r[static_cast<std::size_t>(lag - 1)] &&
                r[static_cast<std::size_t>(lag)] >= r[static_cast<std::size_t>(lag + 1)]) {
                pick = lag;
                break;
            }
        // Parabolic refinement of the peak.
        const double a = r[static_cast<std::size_t>(pick - 1)], b = r[static_cast<std::size_t>(pick)],
                     c = r[static_cast<std::size_t>(pick + 1)];
        // Three equal values have no peak to refine, so the shift stays 0.
        const double shift = (a - 2 * b + c) != 0.0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0.0;
        found.push_back(frequency / (pick + shift));
    }
    if (found.empty()) return 0.0;
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(found.size() / 2), found.end());
    return found[found.size() / 2];
}

inline engine::AudioMixer& Mixer(engine::Runtime& runtime) { return *runtime.FindSystem<engine::AudioMixer>(); }
inline engine::HeadlessAudioDevice& Headless(engine::Runtime& runtime) {
    // Throws std::bad_cast if the runtime plays into another kind of device.
    return dynamic_cast<engine::HeadlessAudioDevice&>(Mixer(runtime).Device());
}

/// Left channel of `frames` frames mixed now.
inline std::vector<float> MixLeft(engine::Runtime& runtime, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(2 * frames));
    Mixer(runtime).Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) left[static_cast<std::size_t>(i)] = stereo[static_cast<std::size_t>(2 * i)];
    return left;
}

}  // namespace audiotest
