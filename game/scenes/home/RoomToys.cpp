#include "game/scenes/home/RoomToys.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "game/character/MenuAudioPlayer.h"

namespace {
/// Places in world units, read off the room's picture (100 pixels a unit, origin at its centre).
/// The room is cut at the sides on narrower screens (x within +-4.5 stays in view at 5:4), so
/// every toy stands inside that.
constexpr glm::vec3 BALL_REST{-3.9f, -2.8f, 0.0f};
constexpr glm::vec3 DRAWING_PIN{-3.55f, 0.138f, 0.0f};
constexpr float DRAWING_TILT = 4.0f;  // degrees, as it hangs
constexpr glm::vec3 LAMP_LIGHT{5.56f, 2.32f, 0.0f};
/// On the floor in the bottom-right corner: the activities menu on the right edge covers the
/// shelf on narrower screens; the floor below it stays in view.
constexpr glm::vec3 BLOCKS_BASE{3.8f, -3.45f, 0.0f};
/// The ball rolls this far and back; the drawing swings this wide and settles.
constexpr float ROLL_DISTANCE = 0.9f, ROLL_OUT = 0.45f, ROLL_BACK = 0.6f, BOUNCE = 0.18f;
constexpr float SWING_DEGREES = 12.0f, SWING_HZ = 1.4f, SWING_DAMPING = 1.8f, SWING_TIME = 2.6f;
constexpr float WOBBLE_DEGREES = 7.0f, WOBBLE_HZ = 3.0f, WOBBLE_DAMPING = 3.5f, WOBBLE_TIME = 1.2f;

/// A turn about z that dies away: `degrees` wide at first, `hz` times a second.
float Sway(float degrees, float hz, float damping, float s) {
    return degrees * std::exp(-s * damping) * std::sin(2.0f * std::numbers::pi_v<float> * hz * s);
}
constexpr int TOY_ORDER = -90;  // over the room's picture, behind the boy

WorldObject& Toy(engine::Scene& scene, const char* name, glm::vec3 at, const char* sprite, glm::vec2 size, glm::vec2 pivot,
                 glm::vec2 box, glm::vec2 boxCentre) {
    engine::GameObject& toy = scene.CreateObject(name);
    toy.transform.LocalPosition(at);
    if (sprite)
        toy.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.sprite = sprite;
            s.size = size;
            s.pivot = pivot;
            s.sortingOrder = TOY_ORDER;
        });
    toy.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.center = {boxCentre, 0.0f};
        b.size = {box, 0.1f};
    });
    return toy.AddComponent<WorldObject>();
}
}  // namespace

RoomToys& RoomToys::Build(engine::Scene& scene) {
    WorldObject& ball = Toy(scene, "Ball", BALL_REST, "art/furniture/ball.svg", {0.8f, 0.8f}, {0.5f, 0.5f}, {0.8f, 0.8f}, {0.0f, 0.0f});
    WorldObject& drawing = Toy(scene, "Drawing", DRAWING_PIN, "art/furniture/drawing.svg", {1.18f, 0.96f}, {0.5f, 0.896f},
                               {1.18f, 0.96f}, {0.0f, -0.38f});
    drawing.Host().transform.LocalEulerAngles({0.0f, 0.0f, DRAWING_TILT});
    // The shade and the top of its pole: the activities menu stands in front of the rest.
    WorldObject& lamp = Toy(scene, "Lamp", {5.56f, 2.35f, 0.0f}, nullptr, {}, {}, {0.92f, 2.5f}, {0.0f, 0.0f});
    WorldObject& blocks = Toy(scene, "Blocks", BLOCKS_BASE, "art/furniture/blocks.svg", {1.06f, 1.04f}, {0.5f, 0.02f}, {1.0f, 1.0f},
                              {0.0f, 0.5f});
    engine::GameObject& light = scene.CreateObject("LampLight");
    light.transform.LocalPosition(LAMP_LIGHT);
    engine::SpriteRenderer& glow = light.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/furniture/lamp_glow.svg";
        s.size = {2.2f, 2.2f};
        s.sortingOrder = TOY_ORDER - 1;
    });
    return scene.CreateObject("RoomToys").AddComponent<RoomToys>([&](RoomToys& toys) {
        toys.ball = &ball;
        toys.drawing = &drawing;
        toys.lamp = &lamp;
        toys.blocks = &blocks;
        toys.glow = &glow;
        toys.rollClip = engine::AudioClip::Load("sounds/ui/whoosh.wav");
        toys.swingClip = engine::AudioClip::Load("sounds/ui/dialog.wav");
        toys.switchClip = engine::AudioClip::Load("sounds/ui/click.wav");
        toys.clackClip = engine::AudioClip::Load("sounds/ui/heart.wav");
    });
}

void RoomToys::OnStart() {
    if (WorldObject* b = ball.Get()) b->ActionOnClick.Subscribe(this, [this] {
            if (!rolling_) StartRoutine(Roll());
        });
    if (WorldObject* d = drawing.Get()) d->ActionOnClick.Subscribe(this, [this] {
            if (!swinging_) StartRoutine(Swing());
        });
    if (WorldObject* l = lamp.Get()) l->ActionOnClick.Subscribe(this, [this] { Switch(); });
    if (WorldObject* b = blocks.Get()) b->ActionOnClick.Subscribe(this, [this] {
            if (!wobbling_) StartRoutine(Wobble());
        });
}

void RoomToys::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Through the menu player, so the boy's microphone does not take the toy for the child.
    if (MenuAudioPlayer* menu = MenuAudioPlayer::Instance(); menu && clip) menu->PlayAudio(clip, 0.0f);
}

engine::Routine RoomToys::Roll() {
    rolling_ = true;
    Play(rollClip);
    engine::Transform& t = ball->Host().transform;
    const float radius = 0.4f;
    for (float s = 0.0f; s < ROLL_OUT + ROLL_BACK;) {
        co_await engine::NextFrame();
        s += static_cast<float>(GetRuntime().GetTime().DeltaTime());
        // Out fast and easing off, then back with a little hop, turning as a rolling ball does.
        const float out = std::min(s / ROLL_OUT, 1.0f), back = std::clamp((s - ROLL_OUT) / ROLL_BACK, 0.0f, 1.0f);
        const float x = ROLL_DISTANCE * (std::sin(out * std::numbers::pi_v<float> * 0.5f) - back * back * (3.0f - 2.0f * back));
        const float hop = BOUNCE * std::sin(back * std::numbers::pi_v<float>);
        t.LocalPosition(BALL_REST + glm::vec3(x, hop, 0.0f));
        t.LocalEulerAngles({0.0f, 0.0f, -x / radius * 180.0f / std::numbers::pi_v<float>});
    }
    t.LocalPosition(BALL_REST);
    t.LocalEulerAngles({0.0f, 0.0f, 0.0f});
    rolling_ = false;
}

engine::Routine RoomToys::Swing() {
    swinging_ = true;
    Play(swingClip);
    engine::Transform& t = drawing->Host().transform;
    for (float s = 0.0f; s < SWING_TIME;) {
        co_await engine::NextFrame();
        s += static_cast<float>(GetRuntime().GetTime().DeltaTime());
        t.LocalEulerAngles({0.0f, 0.0f, DRAWING_TILT + Sway(SWING_DEGREES, SWING_HZ, SWING_DAMPING, s)});
    }
    t.LocalEulerAngles({0.0f, 0.0f, DRAWING_TILT});
    swinging_ = false;
}

engine::Routine RoomToys::Wobble() {
    wobbling_ = true;
    Play(clackClip);
    engine::Transform& t = blocks->Host().transform;
    for (float s = 0.0f; s < WOBBLE_TIME;) {
        co_await engine::NextFrame();
        s += static_cast<float>(GetRuntime().GetTime().DeltaTime());
        t.LocalEulerAngles({0.0f, 0.0f, Sway(WOBBLE_DEGREES, WOBBLE_HZ, WOBBLE_DAMPING, s)});
    }
    t.LocalEulerAngles({0.0f, 0.0f, 0.0f});
    wobbling_ = false;
}

void RoomToys::Switch() {
    Play(switchClip);
    if (engine::SpriteRenderer* light = glow.Get()) light->Enabled(!light->Enabled());
}
