#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// Uniform random numbers from one seedable generator, so scripted runs repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 20261223u) : generator_(seed) {}
    /// In [0, 1).
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }
    /// In [min, max]; min when max <= min.
    float Range(float min, float max) { return max <= min ? min : min + (max - min) * Value(); }
    /// In [min, max) like a die; min when max <= min.
    int Range(int min, int max) {
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
