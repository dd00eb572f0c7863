#pragma once
#include <span>
#include <string_view>

namespace engine {
class SceneManager;
}

namespace game {

/// A scene the game can load by name, with the builder that registers it.
struct SceneEntry {
    std::string_view name;
    void (*Register)(engine::SceneManager& scenes);
};

/// Every scene of the game, the boot scene first. A new scene joins here and nowhere else,
/// so the boot test, the monkey and the fuzz runs reach it the day it lands.
std::span<const SceneEntry> SceneTable();

/// The entry of that name, or nullptr.
const SceneEntry* FindScene(std::string_view name);

}  // namespace game
