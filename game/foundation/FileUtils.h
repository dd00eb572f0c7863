#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

/// Resources packaged with the game, by path below the asset folder. A path without an
/// extension also finds "<path>.json" and "<path>.txt".
class FileUtils {
public:
    /// The asset at `filePath`, or nothing (and a log line) when it is missing or unreadable.
    /// T is std::string (text), nlohmann::json or std::shared_ptr<engine::AudioClip>.
    template <class T>
    static std::optional<T> GetAsset(std::string_view filePath);
};

template <>
std::optional<std::string> FileUtils::GetAsset<std::string>(std::string_view filePath);
template <>
std::optional<nlohmann::json> FileUtils::GetAsset<nlohmann::json>(std::string_view filePath);
template <>
std::optional<std::shared_ptr<engine::AudioClip>> FileUtils::GetAsset<std::shared_ptr<engine::AudioClip>>(
    std::string_view filePath);
