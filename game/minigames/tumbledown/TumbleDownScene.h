#pragma once

namespace engine {
class SceneManager;
}

/// "TumbleDown": roll the ball off the ledges, down and down, before the thorns come.
namespace TumbleDownScene {
constexpr const char* NAME = "TumbleDown";
void Register(engine::SceneManager& scenes);
}  // namespace TumbleDownScene
