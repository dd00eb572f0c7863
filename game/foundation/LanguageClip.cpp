/*
 * Picks the path of a spoken clip by checking which file exists under the asset root; it loads
 * nothing itself.
 */
#include "game/foundation/LanguageClip.h"

#include <filesystem>

#include "engine/core/Assets.h"

std::string LanguageClip(const engine::Assets& assets, std::string_view prefix, const std::string& language) {
    const std::string own = std::string(prefix) + language + ".wav";
    std::error_code ec;
    // With the error code a failed lookup counts as absent instead of throwing.
    if (!language.empty() && std::filesystem::exists(assets.Root() / own, ec)) return own;
    return std::string(prefix) + "en.wav";
}
