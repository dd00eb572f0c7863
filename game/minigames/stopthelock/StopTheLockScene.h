#pragma once

namespace engine {
class SceneManager;
}

/// "StopTheLock": tap when the needle is on the dot.
namespace StopTheLockScene {
constexpr const char* NAME = "StopTheLock";
void Register(engine::SceneManager& scenes);
}  // namespace StopTheLockScene
