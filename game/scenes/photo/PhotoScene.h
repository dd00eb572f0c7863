#pragma once

namespace engine {
class SceneManager;
}

/// The photo corner: a picture from the camera in an instant-photo frame, pinched and dragged
/// inside it, saved with the game's watermark into the Pictures folder.
namespace PhotoScene {

constexpr const char* NAME = "Polaroid";

void Register(engine::SceneManager& scenes);

}  // namespace PhotoScene
