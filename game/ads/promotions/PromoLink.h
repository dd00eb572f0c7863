#pragma once
#include <optional>
#include <string>
#include <string_view>

/// Where a promotion leads: one of the game's own scenes ("scene:Brushing"), or an app's
/// store page (its id, "com.example.app", or the whole "market://details?id=com.example.app").
struct PromoLink {
    enum class Kind { Scene, Store };
    static constexpr std::string_view SCENE_PREFIX = "scene:";
    static constexpr std::string_view STORE_PREFIX = "market://details?id=";

    Kind kind = Kind::Scene;
    /// The scene's name, or the app id.
    std::string target;

    /// The link a reference stands for; nothing for anything else (an empty or over-long
    /// reference, another scheme, an id with characters no store id has).
    static std::optional<PromoLink> Parse(std::string_view reference);
    /// "market://details?id=" and the app id (stores only).
    std::string StoreAddress() const { return std::string(STORE_PREFIX) + target; }
};
