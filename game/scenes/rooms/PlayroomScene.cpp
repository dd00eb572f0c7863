#include "game/scenes/rooms/PlayroomScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BoyWords.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/rooms/PlayroomScenePlayer.h"
#include "game/scenes/rooms/PlayroomToy.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace PlayroomScene {

namespace {
/// His feet on the floor above the shop's panel; the swing's ropes reach up to the beam (the
/// play clip lifts him onto the seat and swings him about the beam).
constexpr glm::vec3 PLAYER_FEET{0.0f, -1.45f, 0.0f};
constexpr float PLAYER_SCALE = 0.95f;
constexpr float TOY_NEAR = -1.0f;

/// A toy: its item name, its picture, where it stands by him (his own units), its size, its
/// pivot and its touch box (centre and size, in the picture's units).
struct Toy {
    const char* name;
    const char* art;
    glm::vec2 at;
    glm::vec2 size;
    glm::vec2 pivot;
    int order;
};
// The seat hangs at his hips, in front of his body and behind his arms, which hold the ropes.
const Toy TOYS[] = {
    {"Swing", "swing", {0.0f, 0.72f}, {1.9f, 3.68f}, {0.5f, 0.0f}, 12},
    {"Blocks", "blocks", {1.9f, 0.0f}, {1.1f, 1.72f}, {0.5f, 0.0f}, 30},
    {"Ball", "ball", {-1.9f, 0.0f}, {1.1f, 1.1f}, {0.5f, 0.0f}, 30},
    {"Puzzle", "puzzle", {1.8f, 0.0f}, {1.4f, 1.05f}, {0.5f, 0.0f}, 30},
    {"Kite", "kite", {1.6f, 1.8f}, {1.2f, 1.9f}, {0.5f, 0.0f}, 30},
};

std::string PlayroomArt(const std::string& name) { return "art/playroom/" + name + ".svg"; }

/// The toy's picture beside him (a child of his, so his play clips move it), touched to play.
engine::GameObject& ToyPicture(engine::GameObject& toys, const Toy& toy) {
    engine::GameObject& look = toys.CreateChild(toy.name);
    look.transform.LocalPosition({toy.at, 0.0f});
    look.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = PlayroomArt(toy.art);
        s.size = toy.size;
        s.pivot = toy.pivot;
        s.sortingOrder = toy.order;
    });
    // The swing is touched by its seat, the others all over.
    const bool swing = std::string(toy.name) == "Swing";
    const glm::vec2 box = swing ? glm::vec2(toy.size.x, 0.6f) : toy.size;
    const glm::vec2 centre = swing ? glm::vec2(0.0f, 0.2f) : (glm::vec2(0.5f) - toy.pivot) * toy.size;
    look.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.center = {centre, TOY_NEAR};
        b.size = {box, 0.2f};
    });
    WorldObject& touch = look.AddComponent<WorldObject>();
    touch.ActionOnClick.Subscribe(&touch, [] {
        if (PlayroomScenePlayer* boy = PlayroomScenePlayer::Instance()) boy->PlaySelectedActivity();
    });
    look.SetActive(false);
    return look;
}

void BuildToys(engine::Scene& scene, engine::GameObject& boy, PlayroomScenePlayer& player) {
    engine::GameObject& pictures = boy.CreateChild("Toys");
    engine::GameObject& items = scene.CreateObject("SceneItems");
    engine::GameObject& shelf = items.CreateChild("Toys");
    for (const Toy& toy : TOYS) {
        engine::GameObject& look = ToyPicture(pictures, toy);
        PlayroomToy& item = shelf.CreateChild(toy.name).AddComponent<PlayroomToy>([&](PlayroomToy& t) {
            t.Name = toy.name;
            t.visiblePart = &look;
        });
        if (std::string(toy.name) == "Swing") player.swingObj = &item;
    }
    BaseItemCollection& collection = shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = "art/items/play_swing.svg";
        c.IAPGroupName = "Toys";
        c.interactionType = InteractionType::Play;
        c.defaultItem = player.swingObj.Get();
    });
    items.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = &collection; });
}

void Build(engine::Scene& scene) {
    const glm::vec4 wall{0.85f, 0.95f, 0.9f, 1.0f};
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = PlayroomArt("playroom"),
                                                                          .background = wall,
                                                                          .bands = {.top = wall, .bottom = {0.97f, 0.82f, 0.6f, 1.0f}},
                                                                          .feet = PLAYER_FEET,
                                                                          .boyScale = PLAYER_SCALE,
                                                                          .controller = "anim/boy_playroom.json"});
    engine::GameObject& boy = *stage.boy.root;
    engine::AudioSource& creak = scene.CreateObject("SwingSound").AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.PlayOnAwake(false);
        a.Clip(engine::AudioClip::Load("sounds/rooms/swing.flac"));
        a.Loop(true);
        a.Volume(0.7f);
    });
    ActivitySceneKit::MuteWithScene(scene, {&creak});
    PlayroomScenePlayer& player = boy.AddComponent<PlayroomScenePlayer>([&](PlayroomScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.swingBG = &creak;
        p.cheerClip = BoyWords::Load(scene.GetRuntime().GetAssets(), "cheer");
        p.swingCheerClip = engine::AudioClip::Load("sounds/boy/wheee_swing.wav");
    });
    BuildToys(scene, boy, player);
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    assets.push_back(SceneBackdrop::BAND);
    assets.push_back(PlayroomArt("playroom"));
    for (const Toy& toy : TOYS) assets.push_back(PlayroomArt(toy.art));
    for (const char* other : {"art/items/play_swing.svg", "sounds/rooms/swing.flac",
                              "sounds/boy/wheee_swing.wav", "sounds/ui/click.wav", "sounds/ui/dialog.wav"})
        assets.push_back(other);
    return assets;
}
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace PlayroomScene
