#pragma once
#include <span>

/// Brings a recording of the child to a steady level before the boy says it back: a quiet
/// child is heard as well as a loud one. Silence stays silent and hiss is not blown up,
/// because the gain is limited.
struct VoiceLevel {
    /// Peak the recording is brought to: about -6 dBFS.
    float targetPeak = 0.5f;
    /// Largest gain (10 is +20 dB).
    float maxGain = 10.0f;
    /// A recording whose peak is below this is left as it is (nobody spoke).
    float silencePeak = 0.008f;

    /// Scales `samples` in place; returns the gain used.
    float Normalize(std::span<float> samples) const;
};
