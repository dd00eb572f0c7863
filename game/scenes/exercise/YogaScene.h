#pragma once

namespace engine {
class SceneManager;
}

/// The yoga room: Bimbly on his mat to calm music, doing the poses the child picks from the
/// shop, or lying down for a massage with the ball, the roller or the feather.
namespace YogaScene {
constexpr const char* NAME = "Yoga";
void Register(engine::SceneManager& scenes);
}  // namespace YogaScene
