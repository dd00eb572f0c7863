#pragma once

namespace engine {
class SceneManager;
}

/// "ColorChange": turn every tile to the sample's colour before the clock runs out.
namespace ColorChangeScene {
constexpr const char* NAME = "ColorChange";
void Register(engine::SceneManager& scenes);
}  // namespace ColorChangeScene
