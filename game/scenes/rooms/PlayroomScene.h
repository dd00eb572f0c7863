#pragma once

namespace engine {
class SceneManager;
}

/// The playroom: Bimbly with the toy the child picks from the shop (the swing hanging from
/// the beam, blocks, a ball, a kite, a puzzle), playing with it when asked.
namespace PlayroomScene {
constexpr const char* NAME = "Playroom";
void Register(engine::SceneManager& scenes);
}  // namespace PlayroomScene
