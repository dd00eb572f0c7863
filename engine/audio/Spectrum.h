#pragma once
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Window applied before the transform; Blackman-Harris leaks least between voice bins.
enum class FftWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

/// Magnitude spectrum of a block of samples with kissfft. Keeps its plans and windows, so
/// repeated reads of the same size allocate nothing.
class SpectrumAnalyser {
public:
    SpectrumAnalyser();
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    /// `samples` holds 2 × out.size() values, oldest first; out.size() is a power of two from
    /// 64 to 8192. Bin k covers k × rate / (2 × bins) Hz; a sine of amplitude A centred on a bin
    /// reads A there. False (out untouched) for a bad size.
    bool Analyse(std::span<const float> samples, std::span<float> out, FftWindow window);

private:
    struct Plan;
    Plan& PlanFor(std::size_t fftSize, FftWindow window);
    std::map<std::pair<std::size_t, FftWindow>, std::unique_ptr<Plan>> plans_;
};

}  // namespace engine
