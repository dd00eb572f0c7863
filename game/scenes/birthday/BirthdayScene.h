#pragma once

namespace engine {
class SceneManager;
}

/// His birthday party, reached from the ladder after level 10 and from the home screen's cake
/// button: balloons, a cake, our own birthday tune; tapped, he celebrates in a burst of confetti.
namespace BirthdayScene {

constexpr const char* NAME = "Birthday";

void Register(engine::SceneManager& scenes);

}  // namespace BirthdayScene
