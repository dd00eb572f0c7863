#pragma once

namespace engine {
class SceneManager;
}

/// The first scene: the boot bar over a calm background, and the objects kept for the whole run.
namespace BootScene {
constexpr const char* NAME = "Boot";
void Register(engine::SceneManager& scenes);
}  // namespace BootScene
