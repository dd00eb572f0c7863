#include "game/scenes/home/StartScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/character/BimblyFigure.h"
#include "game/character/TalkControl.h"
#include "game/character/VoiceRepeater.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/PlayerInput.h"
#include "game/world/WorldObject.h"

namespace StartScene {

namespace {
/// Where his feet stand in the room (world units; the rug's painted shadow is there).
constexpr glm::vec3 FEET{0.0f, -2.4f, 0.0f};

/// A touchable part, what a touch on it calls, and the sound of his own that goes with it.
struct Reaction {
    engine::Ref<WorldObject> part;
    void (StartScenePlayer::*react)();
    const char* trigger;
    const char* sound;
};

void Bind(StartScenePlayer& player, const Reaction& reaction) {
    player.reactionSounds[reaction.trigger] = engine::AudioClip::Load(reaction.sound);
    WorldObject* part = reaction.part.Get();
    if (!part) return;
    const engine::Ref<StartScenePlayer> boy(&player);
    const auto react = reaction.react;
    part->ActionOnClick.Subscribe(&player, [boy, react] {
        if (StartScenePlayer* p = boy.Get()) (p->*react)();
    });
}

void Build(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.98f, 0.92f, 0.8f, 1.0f});
    SceneBackdrop::Picture(scene, "art/rooms/bedroom.svg");
    scene.CreateObject("Input").AddComponent<PlayerInput>();

    engine::GameObject& spot = scene.CreateObject("BimblySpot");
    spot.transform.LocalPosition(FEET);
    const BimblyFigure::Parts boy = BimblyFigure::Build(spot);
    engine::GameObject& root = *boy.root;

    engine::AudioSource& voice = root.AddComponent<engine::AudioSource>();
    VoiceRepeater& repeater = root.AddComponent<VoiceRepeater>();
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
        p.helloClip = engine::AudioClip::Load("sounds/boy/hello.wav");
        p.yawnClip = engine::AudioClip::Load("sounds/boy/yawn.wav");
        p.cheerClip = engine::AudioClip::Load("sounds/boy/cheer.wav");
    });

    const Reaction reactions[] = {
        {boy.head, &StartScenePlayer::OnHeadClicked, "Head", "sounds/boy/giggle.wav"},
        {boy.body, &StartScenePlayer::OnChestClicked, "Chest", "sounds/boy/tickle.wav"},
        {boy.leftArm, &StartScenePlayer::OnLeftArmClicked, "LeftHand", "sounds/boy/ouch.wav"},
        {boy.rightArm, &StartScenePlayer::OnRightArmClicked, "RightHand", "sounds/boy/hey.wav"},
        {boy.leftLeg, &StartScenePlayer::OnLeftLegClicked, "LeftLeg", "sounds/boy/boing.wav"},
        {boy.rightLeg, &StartScenePlayer::OnRightLegClicked, "RightLeg", "sounds/boy/wobble.wav"},
        {boy.chair, &StartScenePlayer::OnChairClicked, "Chair", "sounds/boy/chair.wav"},
    };
    for (const Reaction& r : reactions) Bind(player, r);
}

const std::vector<std::string> PRELOAD = {
    "art/rooms/bedroom.svg",       "art/furniture/chair.svg",     "art/boy/body.svg",        "art/boy/head.svg",
    "art/boy/eye_white_left.svg",  "art/boy/eye_white_right.svg", "art/boy/pupil.svg",       "art/boy/eyelid.svg",
    "art/boy/mouth_open.svg",      "art/boy/mouth_closed.svg",    "art/boy/arm_left.svg",    "art/boy/arm_right.svg",
    "art/boy/leg_left.svg",        "art/boy/leg_right.svg",       "sounds/boy/giggle.wav",   "sounds/boy/tickle.wav",
    "sounds/boy/ouch.wav",         "sounds/boy/hey.wav",          "sounds/boy/boing.wav",    "sounds/boy/wobble.wav",
    "sounds/boy/chair.wav",        "sounds/boy/hello.wav",        "sounds/boy/yawn.wav",
};
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, PRELOAD}); }

}  // namespace StartScene
