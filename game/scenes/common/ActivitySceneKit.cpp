/*
 * Sets up the base an activity scene is built on: camera and backdrop first, then an input object,
 * then the boy under a positioned and scaled spot, with an audio source on his root. Build hands
 * these back in a Stage, whose references let the scene attach its own player. The voice is
 * already passed to MuteWithScene here, so a scene passes only its further emitters.
 */
#include "game/scenes/common/ActivitySceneKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/SceneAudioItems.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/PlayerInput.h"

namespace ActivitySceneKit {

Stage Build(engine::Scene& scene, const Desc& desc) {
    SceneBackdrop::MainCamera(scene, desc.background);
    SceneBackdrop::Picture(scene, desc.backdrop, desc.bands);
    scene.CreateObject("Input").AddComponent<PlayerInput>();

    engine::GameObject& spot = scene.CreateObject("BimblySpot");
    spot.transform.LocalPosition(desc.feet);
    spot.transform.LocalScale(glm::vec3(desc.boyScale));
    Stage stage;
    stage.spot = &spot;
    stage.boy = BimblyFigure::Build(spot, {.chair = "", .controller = desc.controller, .sortingBase = desc.sortingBase});
    engine::AudioSource& voice = stage.boy.root->AddComponent<engine::AudioSource>();
    stage.voice = &voice;
    MuteWithScene(scene, {&voice});
    return stage;
}

// Each call creates its own SceneSounds object, so a scene may call it again after Build; the
// eating scene does so for its bites.
void MuteWithScene(engine::Scene& scene, const std::vector<engine::AudioSource*>& sounds) {
    scene.CreateObject("SceneSounds").AddComponent<SceneAudioItems>([&](SceneAudioItems& items) {
        for (engine::AudioSource* sound : sounds) items.ExternalSounds.emplace_back(sound);
    });
}

const std::vector<std::string>& BoyArt() {
    static const std::vector<std::string> art = {
        "art/boy/body.svg",     "art/boy/head.svg",      "art/boy/eye_white_left.svg", "art/boy/eye_white_right.svg",
        "art/boy/pupil.svg",    "art/boy/eyelid.svg",    "art/boy/mouth_open.svg",     "art/boy/mouth_closed.svg",
        "art/boy/arm_left.svg", "art/boy/arm_right.svg", "art/boy/leg_left.svg",       "art/boy/leg_right.svg",
        "art/boy/brows.svg",    "art/boy/cheeks.svg",    "art/boy/nose.svg",
    };
    return art;
}

}  // namespace ActivitySceneKit
