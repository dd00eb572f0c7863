#include "game/foundation/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {
std::optional<std::filesystem::path> Find(std::string_view filePath) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return std::nullopt;
    const engine::Assets& assets = runtime->GetAssets();
    if (std::filesystem::path(filePath).has_extension()) return assets.Resolve(filePath);
    for (const char* ext : {".json", ".txt"}) {
        const std::string candidate = std::string(filePath) + ext;
        if (assets.Exists(candidate)) return assets.Resolve(candidate);
    }
    return assets.Resolve(filePath);
}
}  // namespace

template <>
std::optional<std::string> FileUtils::GetAsset<std::string>(std::string_view filePath) {
    const auto file = Find(filePath);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("assets", "cannot read " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <>
std::optional<nlohmann::json> FileUtils::GetAsset<nlohmann::json>(std::string_view filePath) {
    const auto text = GetAsset<std::string>(filePath);
    if (!text) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        engine::Log::Warning("assets", std::string(filePath) + " is not valid JSON");
        return std::nullopt;
    }
    return value;
}

template <>
std::optional<std::shared_ptr<engine::AudioClip>> FileUtils::GetAsset<std::shared_ptr<engine::AudioClip>>(
    std::string_view filePath) {
    auto clip = engine::AudioClip::Load(filePath);
    if (!clip) return std::nullopt;
    return clip;
}
