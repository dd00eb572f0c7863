/*
 * Finds the largest absolute sample, then scales all samples by one gain, which keeps their
 * relative loudness.
 */
#include "game/character/VoiceLevel.h"

#include <algorithm>
#include <cmath>

float VoiceLevel::Normalize(std::span<float> samples) const {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    if (peak < silencePeak) return 1.0f;
    // A peak of 0.1 gets gain 5; a peak of 0.02 would need 25, gets 10 and ends at 0.2.
    const float gain = std::min(targetPeak / peak, maxGain);
    for (float& s : samples) s *= gain;
    return gain;
}
