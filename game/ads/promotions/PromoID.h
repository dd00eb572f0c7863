#pragma once
#include <string>

/// What one store button points at: an app in each store, or, for the game's own places,
/// "scene:<name>" (see PromoLink), with the icon the more-apps button cycles through.
struct PromoID {
    std::string googleMarketId;
    std::string amazonMarketId;
    std::string iosMarketId;
    /// Asset path of the icon.
    std::string icon;

    const std::string& GetUrl() const { return googleMarketId; }
};
