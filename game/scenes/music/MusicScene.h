#pragma once

namespace engine {
class SceneManager;
}

/// "MusicSchool": Bimbly in the music room with the instruments of the shop, a switch between
/// the whole song and the keys, and a keyboard panel per instrument.
namespace MusicScene {
constexpr const char* NAME = "MusicSchool";
void Register(engine::SceneManager& scenes);
}  // namespace MusicScene
