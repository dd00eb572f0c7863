#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the user keeps pictures, as the desktop's user folders say.
namespace engine::PicturesFolder {

/// XDG_PICTURES_DIR from the environment, else from user-dirs.dirs ($XDG_CONFIG_HOME, else
/// ~/.config), else ~/Pictures.
std::filesystem::path Find();
/// The folder for one program's pictures: Find() / name.
std::filesystem::path For(const std::string& name);
/// XDG_PICTURES_DIR of a user-dirs.dirs text, its "$HOME" replaced by `home`; nothing when the
/// line is missing, unquoted, or neither absolute nor below $HOME.
std::optional<std::filesystem::path> Parse(std::string_view userDirs, const std::filesystem::path& home);
/// Empty when `folder` is a folder this user may write in, or can be made in one; else what stops it.
std::string WhyNotWritable(const std::filesystem::path& folder);

}  // namespace engine::PicturesFolder
