#pragma once
#include <cstdint>
#include <glm/mat2x2.hpp>

namespace engine {

/// Pixels of 32-bit premultiplied ARGB in native order (as cairo keeps them), rows from the top.
template <typename Pixel>
struct ArgbPixels {
    Pixel* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // in pixels
};

/// Draws `upright` turned (or sheared, or mirrored) into the middle of `out`: `uvToScreen` maps
/// the picture's uv square (0..1, y down) about its centre to pixels of `out` about its centre.
/// Bilinear within the picture; its border is smoothed by how much of each pixel it covers.
/// Every pixel of `out` is written (clear where the picture does not reach), so it may hold
/// anything before.
void DrawTurned(const ArgbPixels<const std::uint32_t>& upright, const glm::mat2& uvToScreen, const ArgbPixels<std::uint32_t>& out);

}  // namespace engine
