#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Pixels as RGBA bytes, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
