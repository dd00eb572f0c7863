#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/core/PixelImage.h"

namespace engine {

/// Reads a PNG picture from outside the game (the picture `--camera` stands for the camera
/// with). Nothing when it is not a PNG, is broken, or is over 8192 pixels a side (checked in its
/// header before anything is decoded), with the reason in `why`.
std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& why);
std::optional<PixelImage> ReadPngFile(const std::filesystem::path& file, std::string& why);

/// The largest side a picture from outside may have.
constexpr int MAX_PICTURE_SIDE = 8192;

}  // namespace engine
