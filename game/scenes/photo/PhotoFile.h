#pragma once
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/PixelImage.h"

/// The saved photo: "BimblySnaps_yyyy-MM-dd_HH-mm-ss.jpg", a JPEG at quality 75 in the game's
/// folder of the user's Pictures. Two photos in the same second share the name: the second replaces the first.
namespace PhotoFile {

constexpr int QUALITY = 75;

/// The file name for a photo taken at this local time.
std::string Name(const std::tm& local);
/// Writes the photo into `folder` (made when missing) under Name(local); the file written, or
/// nothing with the reason in `why`.
std::filesystem::path Save(const engine::PixelImage& photo, const std::filesystem::path& folder, const std::tm& local, std::string& why);

}  // namespace PhotoFile
