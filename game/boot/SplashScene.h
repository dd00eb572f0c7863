#pragma once

namespace engine {
class SceneManager;
}

/// The title card "Bimbly Boy" shown while the room loads.
namespace SplashScene {
constexpr const char* NAME = "Splash";
/// The title stays on screen at least this long, however fast the room loads.
constexpr double MIN_SECONDS = 1.0;
void Register(engine::SceneManager& scenes);
}  // namespace SplashScene
