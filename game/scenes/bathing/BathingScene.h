#pragma once

namespace engine {
class SceneManager;
}

/// "Bathroom": Bimbly in the tub, with the soap, the hand shower and the temperature dial.
namespace BathingScene {
constexpr const char* NAME = "Bathroom";
void Register(engine::SceneManager& scenes);
}  // namespace BathingScene
