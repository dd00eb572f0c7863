#include "game/scenes/home/StartScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyFigure.h"
#include "game/character/BoyWords.h"
#include "game/character/TalkControl.h"
#include "game/character/VoiceRepeater.h"
#include "game/scenes/home/EarSign.h"
#include "game/scenes/home/IdleLife.h"
#include "game/scenes/home/LampSpot.h"
#include "game/scenes/home/RoomToys.h"
#include "game/scenes/home/TapSparkle.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/PlayerInput.h"
#include "game/world/WorldObject.h"

namespace StartScene {

namespace {
/// Where his feet stand in the room (world units; the rug's painted shadow is there).
constexpr glm::vec3 FEET{0.0f, -2.4f, 0.0f};
/// The listening ear floats beside his head, over the wall, clear of every button.
constexpr glm::vec3 EAR_SPOT{-2.15f, 4.0f, 0.0f};
constexpr float EAR_SIZE = 0.85f;
/// The "zzz" starts its rise at the top of his head, on the side he leans to.
constexpr glm::vec3 ZZZ_SPOT{1.1f, 4.3f, 0.0f};
constexpr float ZZZ_SIZE = 0.9f;
/// He listens again soon after his own sound: small children tap and talk at once. Every
/// clip of his is at most 0.9 s long and he is all ears again a fifth of a second after it
/// ends, so what a child began to say over it is still in the microphone's second of memory.
/// Woken, or after a click, he listens within 0.4 s.
constexpr float LISTEN_AFTER_START = 0.1f;
constexpr float SHORTEST_PAUSE = 0.2f;
/// Left alone this long, he drops off. Speech and touches keep him awake.
constexpr float AWAKE_WHILE_ALONE = 20.0f;

/// "sounds/boy/giggle.wav", "sounds/boy/giggle_2.wav"... for `count` takes.
std::vector<std::string> Takes(const std::string& name, int count) {
    std::vector<std::string> paths{"sounds/boy/" + name + ".wav"};
    for (int i = 2; i <= count; ++i) paths.push_back("sounds/boy/" + name + "_" + std::to_string(i) + ".wav");
    return paths;
}

void AddEarSign(engine::GameObject& spot, VoiceRepeater& repeater) {
    engine::GameObject& ear = spot.CreateChild("EarSign");
    ear.transform.LocalPosition(EAR_SPOT);
    engine::SpriteRenderer& picture = ear.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = EarSign::EAR;
        s.size = {EAR_SIZE, EAR_SIZE};
        s.sortingOrder = 40;
    });
    ear.AddComponent<EarSign>([&](EarSign& e) {
        e.repeater = &repeater;
        e.sign = &picture;
    });
}

/// A touchable part, what a touch on it calls, and the takes of his own sound that go with it.
struct Reaction {
    engine::Ref<WorldObject> part;
    void (StartScenePlayer::*react)();
    const char* trigger;
    std::vector<std::string> sounds;
};

void Bind(StartScenePlayer& player, const Reaction& reaction) {
    std::vector<std::shared_ptr<engine::AudioClip>> takes;
    for (const std::string& sound : reaction.sounds) takes.push_back(engine::AudioClip::Load(sound));
    player.reactionSounds[reaction.trigger] = ClipBag(std::move(takes));
    WorldObject* part = reaction.part.Get();
    if (!part) return;
    const engine::Ref<StartScenePlayer> boy(&player);
    const auto react = reaction.react;
    part->ActionOnClick.Subscribe(&player, [boy, react] {
        if (StartScenePlayer* p = boy.Get()) (p->*react)();
    });
}

void AddIdleLife(engine::GameObject& spot, StartScenePlayer& player) {
    engine::GameObject& zzz = spot.CreateChild("Zzz");
    zzz.transform.LocalPosition(ZZZ_SPOT);
    engine::SpriteRenderer& picture = zzz.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/ui/zzz.svg";
        s.size = {ZZZ_SIZE, ZZZ_SIZE};
        s.sortingOrder = 40;
    });
    spot.AddComponent<IdleLife>([&](IdleLife& life) {
        life.player = &player;
        life.animator = player.PlayerAnimator;
        life.zzz = &picture;
        life.snoreClip = engine::AudioClip::Load("sounds/boy/snore.wav");
        life.yawnClip = engine::AudioClip::Load("sounds/boy/yawn.wav");
    });
}

void AddTapSparkle(engine::Scene& scene) {
    engine::GameObject& burst = scene.CreateObject("TapSparkle");
    engine::ParticleSystem& sparkles = burst.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.descPath = "particles/sparkle.json";
    });
    burst.AddComponent<TapSparkle>([&](TapSparkle& t) { t.sparkles = &sparkles; });
}

void Build(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.98f, 0.92f, 0.8f, 1.0f});
    // The ceiling's trim above, the floor boards below.
    SceneBackdrop::Picture(scene, "art/rooms/bedroom.svg", {.top = {1.0f, 0.89f, 0.64f, 1.0f}, .bottom = {0.93f, 0.73f, 0.51f, 1.0f}});
    scene.CreateObject("Input").AddComponent<PlayerInput>();
    RoomToys::Build(scene);
    LampSpot::Build(scene);
    AddTapSparkle(scene);

    engine::GameObject& spot = scene.CreateObject("BimblySpot");
    spot.transform.LocalPosition(FEET);
    const BimblyFigure::Parts boy = BimblyFigure::Build(spot);
    engine::GameObject& root = *boy.root;

    engine::AudioSource& voice = root.AddComponent<engine::AudioSource>();
    const engine::Assets& assets = scene.GetRuntime().GetAssets();
    VoiceRepeater& repeater = root.AddComponent<VoiceRepeater>([](VoiceRepeater& r) { r.initialTimeToListen = LISTEN_AFTER_START; });
    TalkControl& talk = root.AddComponent<TalkControl>([&](TalkControl& t) {
        t.mouth = boy.mouth;
        t.audioSource = &voice;
        // Our spectrum is in sample amplitudes: this gain opens his mouth about half way for
        // a child's speaking voice, fully for a shout.
        t.volume = 800;
    });
    talk.Enabled(false);
    StartScenePlayer& player = root.AddComponent<StartScenePlayer>([&](StartScenePlayer& p) {
        p.PlayerAnimator = boy.animator;
        p.PlayerSounds = &voice;
        p.repeater = &repeater;
        p.talkControl = &talk;
        p.body = boy.body;
        p.maxDelayRepeater = SHORTEST_PAUSE;
        p.maxUninteractableTime = AWAKE_WHILE_ALONE;
        p.helloClip = BoyWords::Load(assets, "hello");
        p.cheerClip = BoyWords::Load(assets, "cheer");
    });

    const Reaction reactions[] = {
        {boy.head, &StartScenePlayer::OnHeadClicked, "Head", Takes("giggle", 3)},
        {boy.body, &StartScenePlayer::OnChestClicked, "Chest", Takes("tickle", 3)},
        {boy.leftArm, &StartScenePlayer::OnLeftArmClicked, "LeftHand", Takes("ouch", 3)},
        {boy.rightArm, &StartScenePlayer::OnRightArmClicked, "RightHand", Takes("hey", 3)},
        {boy.leftLeg, &StartScenePlayer::OnLeftLegClicked, "LeftLeg", Takes("boing", 2)},
        {boy.rightLeg, &StartScenePlayer::OnRightLegClicked, "RightLeg", Takes("wobble", 2)},
        {boy.chair, &StartScenePlayer::OnChairClicked, "Chair", Takes("chair", 2)},
    };
    for (const Reaction& r : reactions) Bind(player, r);
    AddEarSign(spot, repeater);
    AddIdleLife(spot, player);
}

const std::vector<std::string> PRELOAD = {
    "art/rooms/bedroom.svg",       "art/furniture/chair.svg",     "art/boy/body.svg",        "art/boy/head.svg",
    "art/boy/eye_white_left.svg",  "art/boy/eye_white_right.svg", "art/boy/pupil.svg",       "art/boy/eyelid.svg",
    "art/boy/mouth_open.svg",      "art/boy/mouth_closed.svg",    "art/boy/mouth_round.svg", "art/boy/mouth_wince.svg",    "art/boy/arm_left.svg",    "art/boy/arm_right.svg",
    "art/boy/leg_left.svg",        "art/boy/leg_right.svg",       "sounds/boy/giggle.wav",   "sounds/boy/tickle.wav",
    "sounds/boy/ouch.wav",         "sounds/boy/hey.wav",          "sounds/boy/boing.wav",    "sounds/boy/wobble.wav",
    "sounds/boy/chair.wav",        "sounds/boy/yawn.wav",
    "sounds/boy/snore.wav",        "art/ui/zzz.svg",              EarSign::EAR,              EarSign::NO_EAR,
    "sounds/boy/giggle_2.wav",     "sounds/boy/giggle_3.wav",     "sounds/boy/tickle_2.wav", "sounds/boy/tickle_3.wav",
    "sounds/boy/ouch_2.wav",       "sounds/boy/ouch_3.wav",       "sounds/boy/hey_2.wav",    "sounds/boy/hey_3.wav",
    "sounds/boy/boing_2.wav",      "sounds/boy/wobble_2.wav",     "sounds/boy/chair_2.wav",
    "art/furniture/ball.svg",      "art/furniture/drawing.svg",   "art/furniture/lamp_glow.svg", "art/ui/sparkle.svg",
    "art/furniture/blocks.svg",
    "sounds/ui/whoosh.wav",        "sounds/ui/dialog.wav",        "sounds/ui/click.wav",     "sounds/ui/heart.wav",
    "art/furniture/magic_lamp.svg", "art/furniture/magic_lamp_shadow.svg", SceneBackdrop::BAND,
};
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, PRELOAD}); }

}  // namespace StartScene
