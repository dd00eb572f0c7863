#pragma once

namespace engine {
class SceneManager;
}

/// "CatchTheFood": drag the basket to catch the food that falls from the sky.
namespace CatchTheFoodScene {
constexpr const char* NAME = "CatchTheFood";
void Register(engine::SceneManager& scenes);
}  // namespace CatchTheFoodScene
