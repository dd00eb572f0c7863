#pragma once
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The white pill at the top right of a game with a picture and a number beside it (the coins
/// won, the clouds touched): big enough to read across the room, taps pass through it.
namespace ScorePill {

struct Desc {
    std::string name = "Score";
    std::string icon = "art/ui/coin.svg";
    std::string text = "0";
    /// Canvas units from the top right corner.
    float fromRight = 30.0f;
};

/// The number's text, to be set by the game.
engine::Text& Build(engine::GameObject& canvas, const Desc& desc);

}  // namespace ScorePill
