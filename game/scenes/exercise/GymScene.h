#pragma once

namespace engine {
class SceneManager;
}

/// The gym: Bimbly on the machine the child picks from the shop (treadmill, exercise bike,
/// dumbbells), exercising as fast as the speed slider says.
namespace GymScene {
constexpr const char* NAME = "Gym";
void Register(engine::SceneManager& scenes);
}  // namespace GymScene
