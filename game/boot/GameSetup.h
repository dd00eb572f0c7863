#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace game {

struct GameConfig {
    /// Empty boots normally (first scene, then "Splash", then "Start").
    std::string startScene{};
    /// The language was given on the command line: the parents' saved choice does not replace it.
    bool keepLanguage = false;
};

/// Registers every scene and loads the first one.
void InstallGame(engine::Runtime& runtime, const GameConfig& config);

}  // namespace game
