/*
 * Finds the folder where the user's pictures belong and tells whether a program can write there.
 * Find asks the environment first, then the user-dirs.dirs text through Parse, and falls back to a
 * fixed name under the home folder; For adds a program's own name to that. WhyNotWritable stands
 * apart and tests a path without creating anything. The environment and the file are read anew on
 * each call, so nothing is cached.
 */
#include "engine/services/PicturesFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::PicturesFolder {

namespace {
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

std::filesystem::path UserDirsFile(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return (config && *config ? std::filesystem::path(config) : home / ".config") / "user-dirs.dirs";
}
}  // namespace

std::optional<std::filesystem::path> Parse(std::string_view userDirs, const std::filesystem::path& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    std::istringstream lines{std::string(userDirs)};
    std::optional<std::filesystem::path> found;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // `"$HOME/Bilder"` has lost its quotes by now; dropping its first 6 characters gives home
        // / "Bilder". A bare `$HOME` has only 5, so min starts substr at 5, where it yields an
        // empty text; a start of 6 would throw.
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) found = home / value.substr(std::min<std::size_t>(value.size(), 6));
        else if (!value.empty() && value.front() == '/') found = std::filesystem::path(value);
    }
    // The loop runs to the end of the text, so the last valid line wins over earlier ones.
    return found;
}

std::filesystem::path Find() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
    const std::filesystem::path home = Home();
    std::ifstream in(UserDirsFile(home));
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        if (std::optional<std::filesystem::path> folder = Parse(text.str(), home)) return *folder;
    }
    return home / "Pictures";
}

std::filesystem::path For(const std::string& name) { return Find() / name; }

std::string WhyNotWritable(const std::filesystem::path& folder) {
    std::error_code ec;
    // The nearest part of the path that is there decides: it must be a folder we may write in.
    std::filesystem::path there = folder;
    while (!std::filesystem::exists(there, ec) && there.has_parent_path() && there.parent_path() != there) there = there.parent_path();
    if (!std::filesystem::is_directory(there, ec)) return there.string() + " is not a folder";
    // Making an entry in a folder takes both write and search permission on it.
    if (::access(there.c_str(), W_OK | X_OK) != 0) return there.string() + " cannot be written";
    return {};
}

}  // namespace engine::PicturesFolder
