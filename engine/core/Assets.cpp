#include "engine/core/Assets.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relative) const {
    std::filesystem::path full = root_ / std::filesystem::path(relative);
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
    Log::Warning("assets", "missing asset " + std::string(relative) + " (skipped)");
    return std::nullopt;
}

bool Assets::Exists(std::string_view relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ / std::filesystem::path(relative), ec);
}

std::filesystem::path Assets::Locate(const std::filesystem::path& requested, const std::filesystem::path& programDir) {
    if (!requested.empty()) return requested;
    std::error_code ec;
    const std::filesystem::path candidates[] = {
        programDir / "assets",
        std::filesystem::path(BIMBLY_SOURCE_ASSETS),
        programDir / ".." / "share" / "bimbly-boy",
    };
    for (const auto& c : candidates)
        if (std::filesystem::is_directory(c, ec)) return c;
    return candidates[1];
}

}  // namespace engine
