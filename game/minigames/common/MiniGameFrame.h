#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class MiniGamesManager;

/// What every mini-game scene stands on, built in one call: a camera over a soft patterned
/// backdrop (the game's canvas tints it with its own colour), the touch input and the back key, the frame (music, game over) with its house button, a canvas for the game drawn
/// under the frame's, and the object all of the game's sound players go under.
///
///   MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.music = "sounds/minigames/arcade.flac"});
///   engine::GameObject& board = UiBuild::Fill(*frame.game, "Board").Host();
namespace MiniGameFrame {

struct Desc {
    std::string music = "sounds/music/minigames.flac";
    float musicVolume = 0.45f;
    glm::vec4 background{1.0f};
    /// The backdrop's pattern is tinted with this: a game with no colour layer of its own over
    /// it shows the backdrop as its background (a still picture costs nothing to draw again).
    glm::vec4 backdropTint{1.0f};
};

struct Parts {
    engine::Ref<MiniGamesManager> manager;
    /// The canvas the game draws on.
    engine::Ref<engine::GameObject> game;
    /// Where the game's sound players go.
    engine::Ref<engine::GameObject> sounds;
};

Parts Build(engine::Scene& scene, const Desc& desc);

/// The frame's own pictures and sounds, for a scene's preload list.
const std::vector<std::string>& FrameAssets();

}  // namespace MiniGameFrame
