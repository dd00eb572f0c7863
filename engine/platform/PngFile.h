#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

/// Writes the surface as a PNG file; false, with the reason in `why`, unless every byte reached
/// the file (SDL_image alone reports success on a full disk).
bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& why);

}  // namespace engine
