/*
 * Reads packaged assets with one GetAsset specialisation per result type. The text and JSON
 * versions complete the name first and give nothing without a current runtime; the sound version
 * hands its path to AudioClip::Load as it is.
 */
#include "game/foundation/FileUtils.h"

#include <filesystem>

#include "engine/core/Runtime.h"

namespace {
/// The asset name `filePath` stands for: itself, or the first of "<path>.json" and "<path>.txt" that exists.
std::string Name(const engine::Assets& assets, std::string_view filePath) {
    // Any dot inside the last path part counts as an extension: "level.v2" is not tried with
    // ".json".
    if (std::filesystem::path(filePath).has_extension()) return std::string(filePath);
    // The order matters: ".json" wins when both files exist.
    for (const char* ext : {".json", ".txt"}) {
        const std::string candidate = std::string(filePath) + ext;
        if (assets.Exists(candidate)) return candidate;
    }
    return std::string(filePath);
}
}  // namespace

template <>
std::optional<std::string> FileUtils::GetAsset<std::string>(std::string_view filePath) {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return std::nullopt;
    return runtime->GetAssets().ReadText(Name(runtime->GetAssets(), filePath));
}

template <>
std::optional<nlohmann::json> FileUtils::GetAsset<nlohmann::json>(std::string_view filePath) {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return std::nullopt;
    return runtime->GetAssets().ReadJson(Name(runtime->GetAssets(), filePath));
}

template <>
std::optional<std::shared_ptr<engine::AudioClip>> FileUtils::GetAsset<std::shared_ptr<engine::AudioClip>>(
    std::string_view filePath) {
    auto clip = engine::AudioClip::Load(filePath);
    if (!clip) return std::nullopt;
    return clip;
}
