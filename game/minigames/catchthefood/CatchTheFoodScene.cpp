/*
 * Builds the scene of a catching game and registers it under its name along with the assets to
 * load beforehand. Build makes the shared frame first, because the score, the miss counter and the
 * sound emitters hang on its parts. It then adds the lawn and the basket, and last a fixed pool of
 * food pieces, which the spawner receives together with its start points and pictures. The play
 * itself runs in the attached scripts; the code here wires their references and sets their limits.
 */
#include "game/minigames/catchthefood/CatchTheFoodScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/catchthefood/FoodScript.h"
#include "game/minigames/catchthefood/MissesScript.h"
#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/catchthefood/SpawnScript.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/minigames/common/ScoreBadge.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/ui/layout/StageFit.h"

namespace CatchTheFoodScene {

namespace {
using namespace MiniGames::Games::CatchTheFood;

constexpr glm::vec4 PICNIC_SKY{0.8f, 0.93f, 1.0f, 1.0f};
constexpr glm::vec4 PICNIC_GRASS{0.49f, 0.8f, 0.35f, 1.0f};
constexpr glm::vec4 PICNIC_INK{0.29f, 0.18f, 0.15f, 1.0f};
/// Five points across the top, a basket's width apart.
constexpr float SPAWN_XS[] = {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f};
/// Pieces start this far above the top edge, so they fall into view.
constexpr float ABOVE_TOP = 0.6f;
// Taken from the spawner's own limit, so the pool and that limit cannot drift apart.
constexpr int POOL = SpawnScript::maxAllowedFoods;
// The counter's first text in BuildMisses spells this number out, so change both together.
constexpr int MAX_MISSES = 5;
// The catching area is worked out from this size, so a larger basket also catches over a wider
// stretch.
constexpr glm::vec2 BASKET_SIZE{1.9f, 1.14f};
constexpr float BASKET_Y = -2.55f;
constexpr float FOOD_SIZE = 0.95f;
constexpr glm::vec2 GRASS_SIZE{17.0f, 1.2f};
/// Below the top of the lawn: a missed piece drops into the grass.
constexpr float MISS_Y = -StageFit::STAGE.y * 0.5f - 0.8f;
// The spawner and Preload both take this list, so a picture added here is loaded and can be used
// without further changes.
const std::vector<std::string> FOOD_PICTURES = {
    "art/items/food_apple.svg",   "art/items/food_banana.svg",   "art/items/food_broccoli.svg", "art/items/food_carrot.svg",
    "art/items/food_cupcake.svg", "art/items/food_icecream.svg", "art/items/food_milk.svg",     "art/items/food_pancakes.svg",
    "art/items/food_pizza.svg",   "art/items/food_sandwich.svg", "art/items/food_soup.svg",     "art/items/food_watermelon.svg"};
constexpr const char* BASKET_ART = "art/minigames/catch_the_food/basket.svg";
constexpr const char* GRASS_ART = "art/minigames/catch_the_food/grass.svg";
constexpr const char* SPLAT_ART = "art/minigames/catch_the_food/splat.svg";
constexpr const char* CATCH = "sounds/minigames/catch.wav";
constexpr const char* DROP = "sounds/minigames/drop.wav";
constexpr const char* MISS = "sounds/minigames/miss.wav";

// Higher numbers are drawn in front: food falls before the lawn's lower band but behind the grass
// and the basket, so it seems to drop into them.
enum PicnicSorting { LAWN_BELOW = -50, FOOD = 10, GRASS = 30, BASKET = 40 };

/// Moved by code and meeting other shapes moved by code: a body that gravity leaves alone.
void Floating(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
}

// Each call makes a new child with its own source. A piece of food gets three of them, so its
// catch, drop and miss sounds do not cut one another off, nor those of other pieces.
engine::AudioSource& PicnicEmitter(engine::GameObject& sounds, float volume) {
    return sounds.CreateChild("Emitter").AddComponent<engine::AudioSource>([&](engine::AudioSource& a) {
        // Without this a source could sound as soon as the scene starts.
        a.PlayOnAwake(false);
        a.Volume(volume);
    });
}

// Makes one piece for the pool. The renderer is added before FoodScript, which keeps a reference
// to it, and the piece gets no position here, since the start points belong to the spawner.
FoodScript& MakeFood(engine::Scene& scene, int i, engine::GameObject& sounds) {
    engine::GameObject& food = scene.CreateObject("Food" + std::to_string(i));
    engine::SpriteRenderer& look = food.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        // Just a first picture; the spawner holds the whole list.
        s.sprite = FOOD_PICTURES.front();
        s.size = {FOOD_SIZE, FOOD_SIZE};
        s.sortingOrder = FOOD;
    });
    Floating(food);
    food.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
        // A trigger reports the overlap with the basket but does not push either of them.
        c.isTrigger = true;
        // This gives 0.3325, a circle 0.665 across inside a picture of 0.95, so the picture's
        // edges can overlap the basket's mouth before the piece touches it.
        c.radius = FOOD_SIZE * 0.35f;
    });
    return food.AddComponent<FoodScript>([&](FoodScript& f) {
        f.missY = MISS_Y;
        f.renderer = &look;
        f._sourceCatch = &PicnicEmitter(sounds, 1.0f);
        f._sourceDrop = &PicnicEmitter(sounds, 0.35f);
        f._sourceMiss = &PicnicEmitter(sounds, 0.8f);
        f._foodCatch = engine::AudioClip::Load(CATCH);
        f._foodDrop = engine::AudioClip::Load(DROP);
        f._foodMiss = engine::AudioClip::Load(MISS);
    });
}

void BuildBasket(engine::Scene& scene) {
    engine::GameObject& basket = scene.CreateObject("Basket");
    basket.transform.LocalPosition({0.0f, BASKET_Y, 0.0f});
    // The picture is a child of its own, so it can be moved or turned without shifting the mouth,
    // which sits on the basket itself.
    engine::GameObject& look = basket.CreateChild("Picture");
    engine::SpriteRenderer& picture = look.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = BASKET_ART;
        s.size = BASKET_SIZE;
        s.sortingOrder = BASKET;
    });
    Floating(basket);
    // Its open top: a piece counts as caught as it drops in.
    engine::BoxCollider2D& mouth = basket.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
        c.isTrigger = true;
        // The mouth is 1.52 wide and 0.4 high. With the offset below, its centre is 0.285 above
        // the basket's, at a height of -2.265.
        c.size = {BASKET_SIZE.x * 0.8f, 0.4f};
        c.offset = {0.0f, BASKET_SIZE.y * 0.25f};
    });
    basket.AddComponent<PlayerScript>([&](PlayerScript& p) {
        p.renderer = &picture;
        p.mouth = &mouth;
    });
}

// Builds the counter's look and returns its text, which Build hands to MissesScript to keep up to
// date.
engine::Text& BuildMisses(engine::GameObject& canvas) {
    engine::RectTransform& pill = UiBuild::Element(canvas, "Misses", {0.5f, 1.0f}, {240.0f, 96.0f}, {0.0f, -30.0f});
    engine::Image& back = UiBuild::Picture(pill.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 48.0f);
    // The counter is for show, so it must not catch presses meant for the game.
    back.raycastTarget = false;
    back.outlineWidth = 5.0f;
    back.outlineColor = PICNIC_INK;
    UiBuild::ArtElement(pill.Host(), "Splat", SPLAT_ART, {0.0f, 0.5f}, {76.0f, 76.0f}, {12.0f, 0.0f});
    engine::RectTransform& count = UiBuild::Element(pill.Host(), "Count", {0.0f, 0.5f}, {140.0f, 70.0f}, {92.0f, 0.0f});
    engine::Text& text = UiBuild::Label(count.Host(), "0 / 5", 46.0f, PICNIC_INK);
    text.raycastTarget = false;
    // A longer count gets smaller letters instead of running out of its box.
    text.shrinkToFit = true;
    return text;
}

void Build(engine::Scene& scene) {
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = PICNIC_SKY, .backdropTint = PICNIC_SKY});
    // The stage is centred on 0, so its lower edge lies half its height below.
    const float bottom = -StageFit::STAGE.y * 0.5f;
    engine::GameObject& lawn = scene.CreateObject("Lawn");
    lawn.transform.LocalPosition({0.0f, bottom, 0.0f});
    lawn.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = GRASS_ART;
        s.size = GRASS_SIZE;
        // The pivot is at the bottom centre, so the grass stands on the stage's lower edge and
        // reaches 1.2 up into view.
        s.pivot = {0.5f, 0.0f};
        s.sortingOrder = GRASS;
    });
    // With the backdrop, under the falling food: kept from frame to frame, never drawn again.
    SceneBackdrop::Band(scene, "LawnBelow", bottom + 0.01f, false, PICNIC_GRASS, LAWN_BELOW);
    BuildBasket(scene);

    engine::Text& score = ScoreBadge::Build(*frame.game);
    engine::Text& missed = BuildMisses(*frame.game);
    frame.game->AddComponent<MissesScript>([&](MissesScript& m) {
        m.missesText = &missed;
        m.maxMissesAllowed = MAX_MISSES;
    });

    const engine::Camera* camera = engine::Camera::Main();
    // The orthographic size is half the view's height. With 3.6 the pieces start at 4.2, and as a
    // piece reaches 0.475 from its centre, it begins wholly out of sight. Without a camera the
    // stage's height stands in.
    const float top = (camera ? camera->orthographicSize : StageFit::STAGE.y * 0.5f) + ABOVE_TOP;
    std::vector<engine::Ref<FoodScript>> pool;
    // All pieces are made up front, so no objects have to be built for them during play.
    for (int i = 0; i < POOL; ++i) pool.emplace_back(&MakeFood(scene, i, *frame.sounds));
    scene.CreateObject("Spawner").AddComponent<SpawnScript>([&](SpawnScript& s) {
        s.foods = pool;
        // The start points differ only in x; they share one height.
        for (const float x : SPAWN_XS) s.foodSpawnPos.push_back({x, top, 0.0f});
        s.sprites = FOOD_PICTURES;
        s._scoreText = &score;
    });
}

// Gathers the files named above, the shared badge and backdrop art, and what the frame needs. A
// new picture or sound constant has to be added here as well to be loaded ahead.
std::vector<std::string> Preload() {
    std::vector<std::string> all = FOOD_PICTURES;
    for (const char* a : {ScoreBadge::COIN_ART, SceneBackdrop::BAND, BASKET_ART, GRASS_ART, SPLAT_ART, CATCH, DROP, MISS}) all.push_back(a);
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

// Build is passed as a function to be run later, while the list of assets is put together right
// here, at registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace CatchTheFoodScene
