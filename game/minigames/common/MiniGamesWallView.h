#pragma once
#include <span>

namespace engine {
class GameObject;
}
class MiniGamesWallPanel;

/// The home scene's games button and the wall of game cards, in the shared layers.
namespace MiniGamesWallView {

/// The card of each game: a row here, and its scene in the scene table once the game lands.
struct Card {
    const char* scene;
    const char* icon;
    /// How to play, in pictures.
    const char* help;
    /// Phrase key of its name.
    const char* title;
};

/// Every card of the wall, in its order.
std::span<const Card> Cards();
/// The button goes among the home buttons of `uiCanvas`, the wall on `panelCanvas`.
MiniGamesWallPanel& Build(engine::GameObject& uiCanvas, engine::GameObject& panelCanvas);

}  // namespace MiniGamesWallView
