#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/character/BimblyFigure.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

/// What every activity scene stands on, built in one call: the camera and the room's picture,
/// the touch input, and the boy (his figure, his controller, his voice), so a scene builder
/// adds only its own things.
///
///   ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = "art/rooms/bathroom.svg", ...});
///   stage.boy.root->AddComponent<BrushingScenePlayer>(...);
namespace ActivitySceneKit {

struct Desc {
    std::string backdrop;
    glm::vec4 background{1.0f};
    /// The backdrop's edge colours, shown past the stage on tall windows.
    SceneBackdrop::Bands bands{};
    /// Where his feet stand (world units) and how big he is drawn.
    glm::vec3 feet{0.0f, -2.4f, 0.0f};
    float boyScale = 1.0f;
    /// His animation controller for this scene.
    std::string controller = "anim/boy.json";
    /// Added to every part's sorting order.
    int sortingBase = 0;
};

struct Stage {
    BimblyFigure::Parts boy;
    /// The object his figure stands on.
    engine::Ref<engine::GameObject> spot;
    /// His voice: his own clips play here.
    engine::Ref<engine::AudioSource> voice;
};

Stage Build(engine::Scene& scene, const Desc& desc);

/// The scene's own sound emitters go quiet with the scene while a panel is open.
void MuteWithScene(engine::Scene& scene, const std::vector<engine::AudioSource*>& sounds);

/// His pictures, for a scene's preload list.
const std::vector<std::string>& BoyArt();

}  // namespace ActivitySceneKit
