/*
 * Builds the scene of the falling boy and registers it with its list of assets to preload. Build
 * makes the common frame, the sky, two pills for score and hits, the boy and a Spawner. The
 * Spawner is handed the Cloud and Coin functions and the lanes, and both functions make their
 * object through Rising. The boy's collider is solid, while the rising things are triggers that
 * answer to his tag.
 */
#include "game/minigames/skyhigh/SkyHighScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/minigames/common/ScorePill.h"
#include "game/minigames/common/ViewFill.h"
#include "game/minigames/skyhigh/MovingObject.h"
#include "game/minigames/skyhigh/SkyHigh_Player.h"
#include "game/minigames/skyhigh/Spawner.h"

namespace SkyHighScene {

namespace {
using namespace MiniGames::Games::SkyHigh;

constexpr glm::vec4 SKY_BLUE{0.56f, 0.82f, 0.98f, 1.0f};
constexpr const char* SKY_ART = "art/minigames/sky_high/sky.svg";
constexpr const char* SKY_GRADIENT = "art/minigames/sky_high/sky_gradient.svg";
constexpr const char* BOY_ART = "art/minigames/sky_high/boy.svg";
constexpr const char* CHUTE_ART = "art/minigames/sky_high/chute.svg";
constexpr const char* CLOUD_ART = "art/minigames/sky_high/cloud.svg";
constexpr const char* COIN_ART = "art/ui/coin.svg";
constexpr const char* COIN_SOUND = "sounds/minigames/coin_bling.wav";
constexpr const char* CLOUD_SOUND = "sounds/minigames/cloud_puff.wav";
/// The boy hangs just under the score, so what rises is seen coming for a while.
constexpr const char* BOY_TAG = "Player";
constexpr glm::vec3 BOY_AT{0.0f, 0.1f, 0.0f};
// Collider radii. Boy and cloud touch when their centres are 0.75 + 0.6 = 1.35 apart, boy and coin
// at 0.75 + 0.42 = 1.17. Both are less than the 2.4 between lanes, so a boy in the middle of one
// lane does not touch things in the next.
constexpr float BOY_REACH = 0.75f;
constexpr float CLOUD_REACH = 0.6f;
constexpr float COIN_REACH = 0.42f;
/// Lanes across the stage, wide apart enough that a cloud never covers its coin.
const std::vector<float> LANES = {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f};
// Higher numbers are drawn in front: the gradient lies behind the sky picture, and the boy covers
// his chute and whatever rises past.
enum SkyOrder { GRADIENT = -91, SKY = -90, RISING = 10, CHUTE = 20, BOY = 21 };

engine::SpriteRenderer& SkyPicture(engine::GameObject& object, const char* sprite, glm::vec2 size, int order, glm::vec2 pivot = {0.5f, 0.5f}) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

/// A body moved by code that raises triggers: dynamic, with no gravity and no turning.
template <class Shape>
Shape& Feels(engine::GameObject& object, float reach, bool trigger, std::vector<std::string> touches = {}) {
    object.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) {
        b.gravityScale = 0.0f;
        b.fixedRotation = true;
    });
    return object.AddComponent<Shape>([&](Shape& s) {
        s.radius = reach;
        s.isTrigger = trigger;
        s.touchTags = std::move(touches);
    });
}

// Clouds and coins differ in name, tag, picture, size and reach, and share the rest. The tag
// matters to the game: MovingObject counts a thing as a coin when its tag is COIN_TAG.
engine::GameObject& Rising(engine::Scene& scene, const char* name, const char* tag, const char* sprite, glm::vec2 size, float reach,
                           glm::vec3 at) {
    engine::GameObject& thing = scene.CreateObject(name);
    thing.Tag(tag);
    thing.transform.Position(at);
    SkyPicture(thing, sprite, size, RISING);
    // Only the boy: clouds and coins passing each other are nothing to the game.
    Feels<engine::CircleCollider2D>(thing, reach, true, {BOY_TAG});
    thing.AddComponent<MovingObject>();
    return thing;
}

// The picture reaches 1.0 to either side but the collider only 0.6, so the cloud's ends can brush
// the boy without a hit.
engine::GameObject& Cloud(engine::Scene& scene, glm::vec3 at) {
    return Rising(scene, "Cloud", "cloud", CLOUD_ART, {2.0f, 1.27f}, CLOUD_REACH, at);
}

engine::GameObject& Coin(engine::Scene& scene, glm::vec3 at) {
    return Rising(scene, "Coin", MovingObject::COIN_TAG, COIN_ART, {0.9f, 0.9f}, COIN_REACH, at);
}

void Build(engine::Scene& scene) {
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = SKY_BLUE, .backdropTint = SKY_BLUE});
    engine::GameObject& glow = scene.CreateObject("SkyGradient");
    engine::SpriteRenderer& gradient = SkyPicture(glow, SKY_GRADIENT, {12.8f, 7.2f}, GRADIENT);
    // The gradient alone is stretched to the view; the sky picture keeps its 12.8 by 7.2 units,
    // and a larger view shows the gradient beyond it.
    glow.AddComponent<ViewFill>([&](ViewFill& f) { f.picture = &gradient; });
    engine::GameObject& sky = scene.CreateObject("Sky");
    SkyPicture(sky, SKY_ART, {12.8f, 7.2f}, SKY);

    engine::GameObject& canvas = *frame.game;
    engine::Text& score = ScorePill::Build(canvas, {});
    engine::Text& hits = ScorePill::Build(canvas, {.name = "Hits", .icon = CLOUD_ART, .text = "0/5", .fromRight = 280.0f});

    // Each call adds another child with its own source, so the cloud and coin sounds do not share
    // one.
    auto emitter = [&] {
        return &frame.sounds->CreateChild("Emitter").AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
    };
    engine::GameObject& boy = scene.CreateObject("Player");
    boy.Tag(BOY_TAG);
    boy.transform.Position(BOY_AT);
    engine::GameObject& chute = boy.CreateChild("Chute");
    chute.transform.LocalPosition({0.0f, 0.9f, 0.0f});
    SkyPicture(chute, CHUTE_ART, {2.4f, 1.5f}, CHUTE, {0.5f, 0.0f});
    engine::GameObject& picture = boy.CreateChild("Boy");
    // The boy's picture hangs from its top edge at 0.95 and is 1.9 tall, so it runs down to -0.95,
    // centred on the collider. The chute stands on its bottom edge at 0.9, overlapping him by 0.05
    // so no gap shows.
    picture.transform.LocalPosition({0.0f, 0.95f, 0.0f});
    SkyPicture(picture, BOY_ART, {1.5f, 1.9f}, BOY, {0.5f, 1.0f});
    engine::CircleCollider2D& reach = Feels<engine::CircleCollider2D>(boy, BOY_REACH, false);
    boy.AddComponent<SkyHigh_Player>([&](SkyHigh_Player& p) {
        p._scoreText = &score;
        p._hitsText = &hits;
        p.chute = &chute;
        p.player = &picture;
        p.collider = &reach;
        p._sourceCloud = emitter();
        p._sourceCoin = emitter();
        p._cloud = engine::AudioClip::Load(CLOUD_SOUND);
        p._coin = engine::AudioClip::Load(COIN_SOUND);
    });
    scene.CreateObject("Spawner").AddComponent<Spawner>([](Spawner& s) {
        // These are functions, not ready objects: each call makes a new thing in the scene it is
        // given.
        s.cloud = Cloud;
        s.coin = Coin;
        s.spawnPoints = LANES;
    });
}

// Lists the art and sounds named above plus the frame's own; an asset newly used in Build belongs
// here too.
std::vector<std::string> Preload() {
    std::vector<std::string> all = {SKY_GRADIENT, SKY_ART, BOY_ART, CHUTE_ART, CLOUD_ART, COIN_ART, COIN_SOUND, CLOUD_SOUND};
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace SkyHighScene
