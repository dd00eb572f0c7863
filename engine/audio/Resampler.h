#pragma once
#include <vector>

namespace engine {

/// Linear-interpolation resampling of interleaved samples (cheap, and plenty for speech and
/// interface sounds). The result has round(frames × to / from) frames.
std::vector<float> Resample(const std::vector<float>& interleaved, int channels, int from, int to);

/// Mixes interleaved channels down to one by averaging.
std::vector<float> DownmixToMono(const std::vector<float>& interleaved, int channels);

}  // namespace engine
