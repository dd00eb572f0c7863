#pragma once

namespace engine {
class SceneManager;
}

/// "SkyHigh": steer the boy under his parachute past the rain clouds to the coins.
namespace SkyHighScene {
constexpr const char* NAME = "SkyHigh";
void Register(engine::SceneManager& scenes);
}  // namespace SkyHighScene
