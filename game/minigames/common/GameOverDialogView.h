#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class GameOverDialogBox;

/// The look of the game-over dialog: the boy cheering over the coins won, a big button to play
/// again and one to go home.
namespace GameOverDialogView {

/// A closed dialog under `parent`, filling it.
GameOverDialogBox& Build(engine::GameObject& parent);
/// Its pictures and sounds, for a scene's preload list.
const std::vector<std::string>& Assets();

}  // namespace GameOverDialogView
