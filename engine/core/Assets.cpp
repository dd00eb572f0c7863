/*
 * Turns asset names into files under one root folder and reads them as text or JSON. Each layer
 * rests on the one below: ReadJson parses what ReadText returns, ReadText opens what Resolve
 * finds, and Resolve first asks Admits. The layer that fails writes the log line and those above
 * pass on the empty result, so one failure logs once.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool Assets::IsConfined(std::string_view relative) {
    const std::filesystem::path path(relative);
    // Joining a path that has a root directory would replace root_ instead of extending it: root_
    // / "/x/a.png" is "/x/a.png".
    if (relative.empty() || path.has_root_name() || path.has_root_directory()) return false;
    // Whole parts are compared, so "a..b/c.png" passes, while "art/../c.png" is refused although
    // it would end up inside.
    for (const std::filesystem::path& part : path)
        if (part == "..") return false;
    return true;
}

bool Assets::Admits(std::string_view relative) const {
    if (IsConfined(relative)) return true;
    Log::Warning("assets", "refused asset name '" + std::string(relative) + "': not a path inside the asset folder");
    return false;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relative) const {
    if (!Admits(relative)) return std::nullopt;
    std::filesystem::path full = root_ / std::filesystem::path(relative);
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
    Log::Warning("assets", "missing asset " + std::string(relative) + " (skipped)");
    return std::nullopt;
}

bool Assets::Exists(std::string_view relative) const {
    std::error_code ec;
    return Admits(relative) && std::filesystem::is_regular_file(root_ / std::filesystem::path(relative), ec);
}

std::optional<std::string> Assets::ReadText(std::string_view relative) const {
    const std::optional<std::filesystem::path> file = Resolve(relative);
    if (!file) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    // ec is tested as well because a failed file_size gives no real size. Exactly 8388608 bytes is
    // still accepted.
    if (ec || size > MAX_TEXT_BYTES) {
        Log::Warning("assets", std::string(relative) + " is unreadable or too large (skipped)");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning("assets", "cannot read " + std::string(relative) + " (skipped)");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not nullopt; ReadJson then rejects it as invalid JSON.
    return std::move(text).str();
}

std::optional<nlohmann::json> Assets::ReadJson(std::string_view relative) const {
    const std::optional<std::string> text = ReadText(relative);
    if (!text) return std::nullopt;
    // With exceptions off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Log::Warning("assets", std::string(relative) + " is not valid JSON (skipped)");
        return std::nullopt;
    }
    return document;
}

std::filesystem::path Assets::Locate(const std::filesystem::path& requested, const std::filesystem::path& programDir) {
    // An explicit folder is returned unchecked, so a wrong one shows up later as missing assets.
    if (!requested.empty()) return requested;
    std::error_code ec;
    // The installed folder comes before the source tree's: an installed program on a machine
    // that also holds a checkout must play what it was installed with.
    const std::filesystem::path candidates[] = {
        programDir / "assets",
        (programDir / BIMBLY_INSTALLED_ASSETS).lexically_normal(),
        std::filesystem::path(BIMBLY_SOURCE_ASSETS),
    };
    for (const auto& c : candidates)
        if (std::filesystem::is_directory(c, ec)) return c;
    // With no candidate present the caller still gets a path.
    return candidates[2];
}

}  // namespace engine
