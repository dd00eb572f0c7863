#pragma once

namespace engine {
class SceneManager;
}

/// "Dance": Bimbly on the dance floor, dancing the dances of the shop to their tunes.
namespace DanceScene {
constexpr const char* NAME = "Dance";
void Register(engine::SceneManager& scenes);
}  // namespace DanceScene
