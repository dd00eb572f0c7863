#pragma once

namespace engine {
class SceneManager;
}

/// The title card "Bimbly Boy" shown while the room loads.
namespace SplashScene {
constexpr const char* NAME = "Splash";
void Register(engine::SceneManager& scenes);
}  // namespace SplashScene
