#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The score of a world-space mini game: a white pill with a coin and the count, at the top
/// right of the game's canvas, clear of the house button. Touches pass through it.
namespace ScoreBadge {

inline constexpr const char* COIN_ART = "art/ui/coin.svg";

/// The count's text, showing "0" until the game sets it.
engine::Text& Build(engine::GameObject& canvas);

}  // namespace ScoreBadge
