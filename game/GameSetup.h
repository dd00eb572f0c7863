#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace game {

struct GameConfig {
    /// Empty boots normally (first scene, then "Splash", then "Start").
    std::string startScene{};
    bool offline = false;
    std::vector<std::pair<std::string, std::string>> pushes{};
};

/// Registers every scene and loads the first one.
void InstallGame(engine::Runtime& runtime, const GameConfig& config);

}  // namespace game
