/*
 * Builds the alley climbing mini game in code and registers it with the scene manager under its
 * name, together with the assets to load beforehand. Build lays the shared mini-game frame first,
 * then gravity, street, bird, camera components and walls, and last the floor pool. The order
 * matters because later parts take references to earlier ones: the player needs the view, and the
 * pool needs the player. Tags link the parts in play, since the sensors on a floor list the tags
 * that may set them off, and the bird and walls carry those tags.
 */
#include "game/minigames/alleybird/AlleyBirdScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SceneGravity2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/alleybird/BaseObjectPoolScript.h"
#include "game/minigames/alleybird/Block.h"
#include "game/minigames/alleybird/ClimbView.h"
#include "game/minigames/alleybird/ColldierPosition.h"
#include "game/minigames/alleybird/Player.h"
#include "game/minigames/alleybird/RedEnemy.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/minigames/common/ScoreBadge.h"

namespace AlleyBirdScene {

namespace {
using namespace MiniGames::Games::AlleyBird;

constexpr glm::vec4 ALLEY_SKY{0.78f, 0.87f, 1.0f, 1.0f};
constexpr glm::vec2 ALLEY_GRAVITY{0.0f, -20.0f};
/// The top of the lowest floor.
constexpr glm::vec3 FIRST_FLOOR{0.0f, -2.0f, 0.0f};
/// The bricks repeat every unit up a wall.
constexpr float BRICK_ROW = 1.0f;
/// Wider than the widest window shows, so a floor always reaches both walls.
constexpr glm::vec2 FLOOR_SIZE{18.0f, 0.35f};
constexpr glm::vec2 BIRD_PICTURE{0.95f, 0.95f};
// Smaller than the picture, so the bird's drawn edges reach past its solid box: 0.175 on each side
// and 0.125 above and below.
constexpr glm::vec2 BIRD_BOX{0.6f, 0.7f};
constexpr float BIRD_START_X = -3.0f;
constexpr glm::vec2 WALL_BRICKS{1.0f, 25.0f};
// Height of the solid part of a wall. It is taller than the 25 units of drawn bricks, so the wall
// still stops things beyond the picture's ends.
constexpr float WALL_HEIGHT = 40.0f;
/// Deep enough for an upright window, the first floor low on it.
constexpr glm::vec2 STREET_SIZE{17.0f, 7.0f};

// Drawing order from back to front. The walls come last, so they cover the ends of the floors,
// which are wider than the view.
enum AlleySorting { STREET = 5, FLOOR = 10, COIN = 20, ENEMY = 25, BIRD = 30, WALL = 40 };

std::string AlleyArt(const std::string& name) { return "art/minigames/alley_bird/" + name + ".svg"; }

engine::SpriteRenderer& AlleyPicture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

// A body that neither gravity nor a collision moves.
void StillBody(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.type = engine::BodyType2D::Static; });
}

/// Something on a floor that only the bird sets off: a sensor circle over its picture.
void BirdSensor(engine::GameObject& object, float radius, glm::vec2 offset) {
    object.AddComponent<engine::CircleCollider2D>([&](engine::CircleCollider2D& c) {
        c.isTrigger = true;
        c.radius = radius;
        c.offset = offset;
        c.touchTags = {"Player"};
    });
}

// Makes one floor with both enemies and a coin as its children; the pool calls it as its template.
// The floor's origin is its top edge, so a child at height 0 stands on the surface.
Block& MakeFloor(engine::Scene& scene) {
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.Tag("baseblock");
    AlleyPicture(floor, AlleyArt("floor"), FLOOR_SIZE, {0.5f, 1.0f}, FLOOR);
    StillBody(floor);
    engine::BoxCollider2D& ledge = floor.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
        c.size = FLOOR_SIZE;
        // Lowers the box by half its thickness, 0.175, so its top lies at the origin, level with
        // the picture's top.
        c.offset = {0.0f, -FLOOR_SIZE.y * 0.5f};
    });

    engine::GameObject& blue = floor.CreateChild("BlueEnemy");
    AlleyPicture(blue, AlleyArt("blue_enemy"), {0.95f, 0.86f}, {0.5f, 0.0f}, ENEMY);
    StillBody(blue);
    // The circle reaches from 0.02 to 0.62 above the floor, inside the 0.86 high picture.
    BirdSensor(blue, 0.3f, {0.0f, 0.32f});
    blue.AddComponent<BlueEnemy>();

    // It moves by code and must meet the walls: a body that gravity leaves alone.
    engine::GameObject& red = floor.CreateChild("RedEnemy");
    engine::SpriteRenderer& crab = AlleyPicture(red, AlleyArt("red_enemy"), {1.0f, 0.83f}, {0.5f, 0.0f}, ENEMY);
    red.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
    red.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
        c.isTrigger = true;
        c.size = {0.75f, 0.5f};
        c.offset = {0.0f, 0.3f};
        // Unlike the other sensors this one also reacts to the walls, by the tag MakeWall gives
        // them.
        c.touchTags = {"Player", "sideblock"};
    });
    red.AddComponent<RedEnemy>([&](RedEnemy& r) { r.renderer = &crab; });

    engine::GameObject& coin = floor.CreateChild("Coin");
    // Centre height of the coin: at 0.55 tall, its lower edge hangs 0.275 above the floor.
    coin.transform.LocalPosition({0.0f, 0.55f, 0.0f});
    AlleyPicture(coin, ScoreBadge::COIN_ART, {0.55f, 0.55f}, {0.5f, 0.5f}, COIN);
    StillBody(coin);
    BirdSensor(coin, 0.27f, {0.0f, 0.0f});
    coin.AddComponent<Coin>();

    // Added last, as it keeps pointers to the children and the ledge made above.
    return floor.AddComponent<Block>([&](Block& b) {
        b.enemies = {&blue, &red};
        b.coin = &coin;
        b.ledge = &ledge;
    });
}

engine::GameObject& MakeWall(engine::Scene& scene, const char* name, bool left) {
    engine::GameObject& wall = scene.CreateObject(name);
    wall.Tag("sideblock");
    // One brick picture serves both sides, mirrored for the right wall.
    AlleyPicture(wall, AlleyArt("wall"), WALL_BRICKS, {0.5f, 0.5f}, WALL).flipX = !left;
    StillBody(wall);
    wall.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.size = {1.0f, WALL_HEIGHT}; });
    return wall;
}

engine::AudioSource& AlleyEmitter(engine::GameObject& sounds) {
    return sounds.CreateChild("Emitter").AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
}

void Build(engine::Scene& scene) {
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = ALLEY_SKY, .backdropTint = ALLEY_SKY});
    // Found by name and used unchecked, so the frame must be built before this line.
    engine::GameObject& camera = *scene.Find("Main Camera");
    // A plain sky, the camera's own colour: the view moves every frame, so nothing of the
    // world is kept from one frame to the next, and a patterned sky would be drawn again each time.
    for (const char* name : {"Background", "BackgroundTop", "BackgroundBottom"})
        if (engine::GameObject* back = scene.Find(name)) back->SetActive(false);
    scene.CreateObject("Gravity").AddComponent<engine::SceneGravity2D>([](engine::SceneGravity2D& g) { g.gravity = ALLEY_GRAVITY; });

    engine::GameObject& street = scene.CreateObject("Street");
    street.transform.LocalPosition(FIRST_FLOOR);
    AlleyPicture(street, AlleyArt("street"), STREET_SIZE, {0.5f, 1.0f}, STREET);

    engine::Text& score = ScoreBadge::Build(*frame.game);
    engine::GameObject& bird = scene.CreateObject("Bird");
    bird.Tag("Player");
    // The origin is the middle of the box, so half its height is added to the floor: -2 + 0.35 =
    // -1.65 puts the feet exactly on the first floor.
    bird.transform.LocalPosition({BIRD_START_X, FIRST_FLOOR.y + BIRD_BOX.y * 0.5f, 0.0f});
    engine::GameObject& look = bird.CreateChild("Picture");
    engine::SpriteRenderer& picture = AlleyPicture(look, AlleyArt("bird_walk"), BIRD_PICTURE, {0.5f, 0.5f}, BIRD);
    // Without the fixed rotation, a bump against a ledge or wall could tip the bird over.
    engine::Rigidbody2D& body = bird.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.fixedRotation = true; });
    bird.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.size = BIRD_BOX; });

    engine::Camera& view = *camera.GetComponent<engine::Camera>();
    // Before the walls: they read where the view went this frame.
    ClimbView& climb = camera.AddComponent<ClimbView>([&](ClimbView& c) { c.camera = &view; });
    // Gives the view the first floor's height before the walls and the player are made.
    climb.Rise(FIRST_FLOOR.y);
    engine::GameObject& left = MakeWall(scene, "LeftWall", true);
    engine::GameObject& right = MakeWall(scene, "RightWall", false);
    camera.AddComponent<ColldierPosition>([&](ColldierPosition& w) {
        w.camera = &view;
        w.left = &left;
        w.right = &right;
        w.brickRow = BRICK_ROW;
    });

    Player& player = bird.AddComponent<Player>([&](Player& p) {
        // The same half height that placed the bird above; the two must stay equal to the box.
        p.halfHeight = BIRD_BOX.y * 0.5f;
        p.walkSprite = AlleyArt("bird_walk");
        p.flySprite = AlleyArt("bird_fly");
        p.deadSprite = AlleyArt("bird_dead");
        p.renderer = &picture;
        p.body = &body;
        p.view = &climb;
        p._scoreText = &score;
        // Each sound has its own emitter, so a coin picked up in mid-jump need not cut the jump
        // sound off.
        p._sourceJump = &AlleyEmitter(*frame.sounds);
        p._sourceCoin = &AlleyEmitter(*frame.sounds);
        p._sourceDeath = &AlleyEmitter(*frame.sounds);
        p._jump = engine::AudioClip::Load("sounds/minigames/jump.wav");
        p._coin = engine::AudioClip::Load("sounds/minigames/coin.wav");
        p._death = engine::AudioClip::Load("sounds/minigames/bump.wav");
    });
    // The view and the player point at each other, so this half of the link waits until the player
    // exists.
    climb.target = &player;

    scene.CreateObject("Floors").AddComponent<BaseObjectPoolScript>([&](BaseObjectPoolScript& pool) {
        // The pool receives the function itself, not a finished floor, and starts from the height
        // the bird stands on.
        pool.floorTemplate = MakeFloor;
        pool.player = &player;
        pool.initialPos = FIRST_FLOOR;
    });
}

// Lists the pictures and sounds used above, plus the frame's own. The names must match those
// passed to AlleyArt and AudioClip::Load, so a new picture or sound belongs here as well.
std::vector<std::string> Preload() {
    std::vector<std::string> all = {ScoreBadge::COIN_ART, "sounds/minigames/jump.wav", "sounds/minigames/coin.wav", "sounds/minigames/bump.wav"};
    for (const char* art : {"bird_walk", "bird_fly", "bird_dead", "floor", "wall", "street", "blue_enemy", "red_enemy"}) all.push_back(AlleyArt(art));
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

// The asset list is worked out here, at registration, while Build is only handed over to be called
// later.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace AlleyBirdScene
