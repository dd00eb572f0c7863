#pragma once

namespace engine {
class SceneManager;
}

/// Bedtime: Bimbly sits up in bed in his room at night, the light switch on the wall beside
/// him. Switched off, the room goes dark and he sleeps; a video may wake him at once.
namespace SleepScene {
constexpr const char* NAME = "Sleep";
void Register(engine::SceneManager& scenes);
}  // namespace SleepScene
