#pragma once
#include <string>

namespace engine {

/// An output channel of the mixer that sources are routed through by name.
struct MixerGroup {
    std::string name;
    /// Gain of everything routed through the group.
    float volume = 1.0f;
    /// Pitch raise in semitones, length unchanged (0: no pitch effect).
    float pitchSemitones = 0.0f;
};

}  // namespace engine
