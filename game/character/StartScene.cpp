/*
 * Registers the boy's room as a scene made by a build function and a preload list. Build sets up
 * the camera, backdrop and input, then the figure, and puts one audio source on its root which the
 * repeater, the mouth control and the player share. Last, it ties each touchable part to a
 * reaction of the player and a sound, so the player has to exist before any part is bound.
 */
#include "game/character/StartScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/character/BimblyFigure.h"
#include "game/character/StartScenePlayer.h"
#include "game/character/TalkControl.h"
#include "game/character/VoiceRepeater.h"
#include "game/character/WorldObject.h"
#include "game/foundation/PlayerInput.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace StartScene {

namespace {
/// Where his feet stand in the room (world units; the rug's painted shadow is there).
constexpr glm::vec3 FEET{0.0f, -2.4f, 0.0f};

/// A touch on a part calls its reaction and, when he reacts, plays his own little sound.
struct Reaction {
    engine::Ref<WorldObject> part;
    void (StartScenePlayer::*react)();
    const char* sound;
};

// Connects one part's click to the player. A part the figure lacks is skipped, and its sound is
// then not loaded either.
void Bind(StartScenePlayer& player, const Reaction& reaction) {
    WorldObject* part = reaction.part.Get();
    if (!part) return;
    // The handler outlives this call, so it holds a Ref and checks it on each click instead of
    // keeping the bare pointer.
    const engine::Ref<StartScenePlayer> boy(&player);
    // Loaded once while binding; each click then reuses the same clip.
    const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(reaction.sound);
    // Copied out because the handler must not refer to the reaction itself, which lives in an
    // array local to Build.
    const auto react = reaction.react;
    part->ActionOnClick.Subscribe(&player, [boy, react, clip] {
        StartScenePlayer* p = boy.Get();
        if (!p) return;
        // Read before the reaction runs, so the sound depends on the state the touch found and not
        // on the one the reaction leaves. The chair counts as reacting even while he is not
        // interactable.
        const bool reacts = p->Interactable() || react == &StartScenePlayer::OnChairClicked;
        (p->*react)();
        if (reacts && clip) p->PlayAudio(clip);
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

    // Added before the repeater, which looks for an AudioSource on its own object as soon as it is
    // created.
    engine::AudioSource& voice = root.AddComponent<engine::AudioSource>();
    VoiceRepeater& repeater = root.AddComponent<VoiceRepeater>();
    // The mouth has to be set before TalkControl::OnCreate runs, since that is where its rest
    // rotation is read. The callback captures locals by reference and so must not be kept beyond
    // Build.
    TalkControl& talk = root.AddComponent<TalkControl>([&](TalkControl& t) {
        t.mouth = boy.mouth;
        t.audioSource = &voice;
        // Our spectrum is in sample amplitudes: this gain opens his mouth about half way for
        // a child's speaking voice, fully for a shout.
        t.volume = 800;
    });
    // The control follows whatever the shared source plays, so while enabled it would move the
    // mouth for his other sounds too.
    talk.Enabled(false);
    StartScenePlayer& player = root.AddComponent<StartScenePlayer>([&](StartScenePlayer& p) {
        p.PlayerAnimator = boy.animator;
        p.PlayerSounds = &voice;
        p.repeater = &repeater;
        p.talkControl = &talk;
        p.body = boy.body;
        p.helloClip = engine::AudioClip::Load("sounds/boy/hello.wav");
        p.yawnClip = engine::AudioClip::Load("sounds/boy/yawn.wav");
    });

    // Each row pairs a part with the member function its click calls and the sound that goes with
    // it. A new part needs only a row here, unless it should sound while he is not interactable,
    // as the chair does in Bind.
    const Reaction reactions[] = {
        {boy.head, &StartScenePlayer::OnHeadClicked, "sounds/boy/giggle.wav"},
        {boy.body, &StartScenePlayer::OnChestClicked, "sounds/boy/tickle.wav"},
        {boy.leftArm, &StartScenePlayer::OnLeftArmClicked, "sounds/boy/ouch.wav"},
        {boy.rightArm, &StartScenePlayer::OnRightArmClicked, "sounds/boy/hey.wav"},
        {boy.leftLeg, &StartScenePlayer::OnLeftLegClicked, "sounds/boy/boing.wav"},
        {boy.rightLeg, &StartScenePlayer::OnRightLegClicked, "sounds/boy/wobble.wav"},
        {boy.chair, &StartScenePlayer::OnChairClicked, "sounds/boy/chair.wav"},
    };
    for (const Reaction& r : reactions) Bind(player, r);
}

// Nothing links this list to the paths used in Build, so a sound added or renamed there has to be
// changed here as well.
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
