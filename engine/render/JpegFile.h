#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PixelImage.h"

namespace engine {

/// The picture as JPEG bytes (24-bit colour, alpha dropped) at `quality` 1..100; false with the
/// reason in `why`.
bool EncodeJpeg(const PixelImage& picture, int quality, std::vector<std::uint8_t>& out, std::string& why);

/// Writes the picture as a JPEG file, replacing one of the same name. The bytes go to a file
/// beside it first and take its name only once every byte is on the disk, so a full disk or a
/// failed write leaves no broken picture and the old file as it was. False with the reason in `why`.
bool WriteJpegFile(const PixelImage& picture, int quality, const std::filesystem::path& file, std::string& why);

}  // namespace engine
