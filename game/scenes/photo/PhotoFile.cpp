/*
 * Names a photo by its local time and writes it as a JPEG, reporting failure by an empty path and
 * a reason in `why`.
 */
#include "game/scenes/photo/PhotoFile.h"

#include <array>
#include <system_error>

#include "engine/render/JpegFile.h"

namespace PhotoFile {

std::string Name(const std::tm& local) {
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "BimblySnaps_%Y-%m-%d_%H-%M-%S.jpg", &local);
    return std::string(text.data(), length);
}

std::filesystem::path Save(const engine::PixelImage& photo, const std::filesystem::path& folder, const std::tm& local, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error; the second test refuses a path that is something
    // other than a folder.
    if (ec || !std::filesystem::is_directory(folder)) {
        why = "cannot make the folder " + folder.string() + (ec ? ": " + ec.message() : "");
        return {};
    }
    const std::filesystem::path file = folder / Name(local);
    if (!engine::WriteJpegFile(photo, QUALITY, file, why)) return {};
    return file;
}

}  // namespace PhotoFile
