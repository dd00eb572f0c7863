/*
 * Builds the birthday party and registers it under NAME together with the assets to load ahead.
 * Build has ActivitySceneKit set up the stage with the boy, adds pictures, confetti and two sound
 * sources, and hands the moving and sounding parts to a BirthdayScenePlayer on the boy's root. The
 * order counts: confetti and sounds must exist before the player receives them, and the player
 * before taps on the boy can be led to it.
 */
#include "game/scenes/birthday/BirthdayScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BoyWords.h"
#include "game/scenes/birthday/BirthdayScenePlayer.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/WorldObject.h"

namespace BirthdayScene {

namespace {
constexpr const char* PARTY_ROOM = "art/ladder/party.svg";
constexpr glm::vec3 PARTY_FEET{2.5f, -3.4f, 0.0f};
constexpr float PARTY_SCALE = 1.2f;

// Stands a still picture on its bottom centre, which the pivot {0.5, 0} places at `at`. The cake,
// at y -1.75 and 2.6 high, therefore reaches up to 0.85.
void PartyPicture(engine::Scene& scene, const char* name, const std::string& sprite, glm::vec3 at, glm::vec2 size, int order) {
    engine::GameObject& object = scene.CreateObject(name);
    object.transform.LocalPosition(at);
    // The captures are by reference, so this relies on AddComponent running the callback before it
    // returns.
    object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = {0.5f, 0.0f};
        s.sortingOrder = order;
    });
}

void Build(engine::Scene& scene) {
    const glm::vec4 pink{0.98f, 0.85f, 0.9f, 1.0f};
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = PARTY_ROOM,
                                                                          .background = pink,
                                                                          .bands = {.top = pink, .bottom = pink},
                                                                          .feet = PARTY_FEET,
                                                                          .boyScale = PARTY_SCALE,
                                                                          .controller = "anim/boy_birthday.json"});
    PartyPicture(scene, "Balloons", "art/party/balloons.svg", {-4.2f, -1.2f, 0.0f}, {1.9f, 3.1f}, -5);
    // On the party room's table, over the little cake the room has drawn there.
    PartyPicture(scene, "Cake", "art/party/cake.svg", {0.0f, -1.75f, 0.0f}, {3.0f, 2.6f}, -5);
    engine::GameObject& confetti = scene.CreateObject("Confetti");
    // Above the boy: x equals that of PARTY_FEET, and y 1.5 lies 4.9 over his feet at -3.4.
    confetti.transform.LocalPosition({2.5f, 1.5f, 0.0f});
    engine::ParticleSystem& ps =
        confetti.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/celebration.json"; });
    engine::AudioSource& tune = scene.CreateObject("PartyTune").AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.Clip(engine::AudioClip::Load("sounds/rooms/birthday_tune.wav"));
        a.Loop(true);
        a.Volume(0.5f);
        a.PlayOnAwake(true);
    });
    // Unlike the tune, which loops from the start, the horn waits for PlayConfettiBlast.
    engine::AudioSource& horn = scene.CreateObject("PartyHorn").AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.Clip(engine::AudioClip::Load("sounds/rooms/party_horn.wav"));
        a.PlayOnAwake(false);
    });
    ActivitySceneKit::MuteWithScene(scene, {&tune, &horn});
    BirthdayScenePlayer& player = stage.boy.root->AddComponent<BirthdayScenePlayer>([&](BirthdayScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.ps = &ps;
        p.horn = &horn;
        p.cheerClip = BoyWords::Load(scene.GetRuntime().GetAssets(), "cheer");
    });
    // The tap callbacks hold a Ref, not a bare pointer, so a tap that comes after the player is
    // gone does nothing.
    const engine::Ref<BirthdayScenePlayer> boy(&player);
    // Head, body, arms and legs are separate touch targets, and each leads to the same
    // celebration. A part the stage lacks is skipped.
    for (const engine::Ref<WorldObject>& part : {stage.boy.head, stage.boy.body, stage.boy.leftArm, stage.boy.rightArm, stage.boy.leftLeg,
                                                 stage.boy.rightLeg})
        if (WorldObject* touched = part.Get())
            touched->ActionOnClick.Subscribe(&player, [boy] {
                if (BirthdayScenePlayer* b = boy.Get()) b->OnBabyClick();
            });
}

// The room, cake, balloons, tune and horn named in Build are listed again here by hand, so
// replacing one of them means changing both places.
std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    for (const char* other : {PARTY_ROOM, SceneBackdrop::BAND, "art/party/cake.svg", "art/party/balloons.svg", "art/ui/sparkle.svg",
                              "sounds/rooms/birthday_tune.wav", "sounds/rooms/party_horn.wav",
                              "sounds/ui/click.wav"})
        assets.push_back(other);
    return assets;
}
}  // namespace

// Preload() is called here and its list is fixed at registration, while Build is handed over as a
// function to be run later.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace BirthdayScene
