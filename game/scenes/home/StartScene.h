#pragma once

namespace engine {
class SceneManager;
}

/// "Start": Bimbly in his room, the first thing a child plays.
namespace StartScene {
constexpr const char* NAME = "Start";
void Register(engine::SceneManager& scenes);
}  // namespace StartScene
