#pragma once
#include <string>
#include <vector>

namespace game {

/// Scenes that random play may jump to: every scene of the table but the boot scene, which
/// builds the kept objects and so comes once, at the start of every run.
std::vector<std::string> JumpableScenes();

/// Loads `name` through the game's own scene loader, as a button of the game would; false
/// while the game is busy loading and refuses.
bool JumpToScene(const std::string& name);

}  // namespace game
