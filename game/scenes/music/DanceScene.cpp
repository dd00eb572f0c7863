/*
 * Sets up the dance activity: a stage with the boy, a player component on him, and a shelf filled
 * from the dances in the music data. Register hands the scene manager a builder and a list of art.
 * When the scene is built, the stage comes first because the player needs its animator and voice,
 * and the shelf comes last because it needs the player.
 */
#include "game/scenes/music/DanceScene.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/common/PlayShelf.h"
#include "game/scenes/music/DanceScenePlayer.h"
#include "game/scenes/music/MusicBook.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace DanceScene {

namespace {

constexpr glm::vec3 DANCE_FEET{0.0f, -1.05f, 0.0f};
/// Three whole dances fill the activity.
constexpr int DANCES_TO_FILL = 3;

void Build(engine::Scene& scene) {
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = "art/music/dance_floor.svg",
                                                                          .background = {0.3f, 0.22f, 0.5f, 1.0f},
                                                                          .bands = {.top = {0.23f, 0.17f, 0.42f, 1.0f}, .bottom = {0.16f, 0.13f, 0.31f, 1.0f}},
                                                                          .feet = DANCE_FEET,
                                                                          .controller = "anim/boy_dance.json"});
    DanceScenePlayer& player = stage.boy.root->AddComponent<DanceScenePlayer>([&](DanceScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.ActivitiesToComplete = DANCES_TO_FILL;
    });
    // A missing or broken data file gives an empty list here, so the shelf is built without dances
    // and the stage still stands.
    const std::vector<MusicBook::Dance> dances = MusicBook::Read(scene.GetRuntime().GetAssets()).dances;
    std::vector<std::string> ids;
    for (const MusicBook::Dance& dance : dances) ids.push_back(dance.id);
    // The ids and the dances share one order, so index i picks the tune for the id at i; filter or
    // sort both or neither. The callback refers to the local list, so it must not be kept after
    // Build returns.
    PlayShelf::Build<PerformedItem>(scene, {.shelf = "Dances", .icon = "art/items/dance_happy.svg", .group = "Dances"}, ids, player,
                                    [&](PerformedItem& item, std::size_t i) { item.sound = engine::AudioClip::Load(dances[i].tune); });
}

std::vector<std::string> Preload() {
    std::vector<std::string> list = ActivitySceneKit::BoyArt();
    list.push_back("art/music/dance_floor.svg");
    list.push_back(SceneBackdrop::BAND);
    return list;
}

}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace DanceScene
