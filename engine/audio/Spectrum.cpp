/*
 * Turns a block of samples into one magnitude per frequency bin. Analyse checks the sizes, asks
 * PlanFor for the plan of that size and window, multiplies the samples by the window, runs the
 * real FFT and scales the magnitudes. Plans are built on first use and stay in the map, and their
 * input and output buffers are overwritten by each call, so one analyser must not run two analyses
 * at once.
 */
#include "engine/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>

namespace engine {

struct SpectrumAnalyser::Plan {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> window;
    float scale = 1.0f;
    std::vector<float> input;
    std::vector<kiss_fft_cpx> output;
    ~Plan() { kiss_fftr_free(cfg); }
};

// Defined here, where Plan is complete, because destroying the map's unique_ptrs needs the full
// type.
SpectrumAnalyser::SpectrumAnalyser() = default;
SpectrumAnalyser::~SpectrumAnalyser() = default;

namespace {
float WindowValue(FftWindow window, std::size_t i, std::size_t n) {
    // Dividing by n - 1 puts the last sample exactly at the window's far end, making it symmetric.
    // Analyse never asks for fewer than 128 samples, so the divisor stays above zero.
    const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
    switch (window) {
        case FftWindow::Rectangular: return 1.0f;
        case FftWindow::Triangle:
            return static_cast<float>(1.0 - std::abs((static_cast<double>(i) - (n - 1) / 2.0) / ((n - 1) / 2.0)));
        case FftWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(x));
        case FftWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(x));
        case FftWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x));
        case FftWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                      0.01168 * std::cos(3 * x));
    }
    return 1.0f;
}
}  // namespace

SpectrumAnalyser::Plan& SpectrumAnalyser::PlanFor(std::size_t fftSize, FftWindow window) {
    auto& slot = plans_[{fftSize, window}];
    if (!slot) {
        slot = std::make_unique<Plan>();
        slot->cfg = kiss_fftr_alloc(static_cast<int>(fftSize), 0, nullptr, nullptr);
        slot->window.resize(fftSize);
        double sum = 0.0;
        for (std::size_t i = 0; i < fftSize; ++i) {
            slot->window[i] = WindowValue(window, i, fftSize);
            sum += slot->window[i];
        }
        // Amplitude scale: a windowed sine of amplitude A peaks at A × sum / 2.
        slot->scale = static_cast<float>(2.0 / sum);
        slot->input.resize(fftSize);
        slot->output.resize(fftSize / 2 + 1);
    }
    return *slot;
}

bool SpectrumAnalyser::Analyse(std::span<const float> samples, std::span<float> out, FftWindow window) {
    const std::size_t bins = out.size();
    // A power of two shares no bit with the number below it: 128 & 127 is 0, but 96 & 95 is 64, so
    // 96 is refused.
    if (bins < 64 || bins > 8192 || (bins & (bins - 1)) != 0 || samples.size() < 2 * bins) return false;
    Plan& plan = PlanFor(2 * bins, window);
    for (std::size_t i = 0; i < 2 * bins; ++i) plan.input[i] = samples[i] * plan.window[i];
    kiss_fftr(plan.cfg, plan.input.data(), plan.output.data());
    // The transform yields bins + 1 values; the last one, at half the sample rate, is left out.
    for (std::size_t k = 0; k < bins; ++k) {
        const kiss_fft_cpx c = plan.output[k];
        out[k] = std::sqrt(c.r * c.r + c.i * c.i) * plan.scale;
    }
    return true;
}

}  // namespace engine
