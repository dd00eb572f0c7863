#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/PixelImage.h"

namespace test {

/// A picture file (PNG, JPEG) as RGBA rows from the top; an empty image when it cannot be read.
inline engine::PixelImage ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return {};
    engine::PixelImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

/// The colour at a fraction of a picture, y up like the screen; -1s when there is no picture.
inline Rgb PixelAt(const engine::PixelImage& image, float fx, float fy) {
    if (image.Empty()) return {-1, -1, -1};
    const int x = static_cast<int>(fx * static_cast<float>(image.width - 1));
    const int y = static_cast<int>((1.0f - fy) * static_cast<float>(image.height - 1));
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

inline Rgb PixelAt(const std::filesystem::path& png, float fx, float fy) { return PixelAt(ReadPicture(png), fx, fy); }

}  // namespace test
