#pragma once

namespace engine {
class SceneManager;
}

/// The birthday party the ladder leads to after level 10. Until the party is built it is a
/// room that says it is coming, with a way home.
namespace BirthdayScene {

constexpr const char* NAME = "Birthday";

void Register(engine::SceneManager& scenes);

}  // namespace BirthdayScene
