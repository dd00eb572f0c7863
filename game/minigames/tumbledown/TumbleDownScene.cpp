/*
 * Builds the scene of the falling-ball game in code and registers it with the list of assets it
 * loads. Build makes the frame first, then gravity, the view's strips, the score, the restart
 * button, the ball and the spawner, while small helpers above it each make one kind of object.
 * Ledges and coins are not made here: their makers go to the Spawner as templates. The thorns and
 * the catch are children of the camera and feel the ball by its tag. Order matters, since later
 * components are given references to objects made before them.
 */
#include "game/minigames/tumbledown/TumbleDownScene.h"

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
#include "engine/ui/Button.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/minigames/common/ScorePill.h"
#include "game/minigames/common/ViewFill.h"
#include "game/minigames/tumbledown/Block.h"
#include "game/minigames/tumbledown/ParentBlock.h"
#include "game/minigames/tumbledown/Player.h"
#include "game/minigames/tumbledown/Reset.h"
#include "game/minigames/tumbledown/SmoothFollow.h"
#include "game/minigames/tumbledown/Spawner.h"
#include "game/minigames/tumbledown/ViewEdges.h"
#include "game/ui/UiBuild.h"

namespace TumbleDownScene {

namespace {
using namespace MiniGames::Games::TumbleDown;

constexpr glm::vec4 DEPTHS{0.87f, 0.88f, 0.98f, 1.0f};
constexpr const char* DEPTHS_GRADIENT = "art/minigames/tumble_down/depths_gradient.svg";
constexpr const char* BALL_ART = "art/minigames/tumble_down/ball.svg";
constexpr const char* LEDGE_ART = "art/minigames/tumble_down/ledge.svg";
constexpr const char* ROCK_ART = "art/minigames/tumble_down/rock.svg";
constexpr const char* THORNS_ART = "art/minigames/tumble_down/thorns.svg";
constexpr const char* COIN_ART = "art/ui/coin.svg";
constexpr const char* RESTART_ART = "art/minigames/restart.svg";
constexpr const char* COIN_SOUND = "sounds/minigames/coin_bling.wav";
constexpr const char* LAND_SOUND = "sounds/minigames/ball_bop.wav";
/// A gentle fall, slower than the world's, so a small child can follow the ball.
constexpr glm::vec2 TUMBLE_GRAVITY{0.0f, -7.0f};
// Worn by the ball and listed in the touchTags of each strip, so one constant keeps the two in
// step.
constexpr const char* BALL_TAG = "Player";
constexpr glm::vec3 BALL_START{0.0f, 2.2f, 0.0f};
constexpr float BALL_RADIUS = 0.35f;
constexpr glm::vec2 LEDGE_SIZE{3.0f, 0.4f};
constexpr glm::vec2 ROCK_SIZE{0.8f, 0.72f};
/// The rock's place on the ledge of each group: near its left end or near its right end.
constexpr float ROCK_X[] = {-1.0f, 1.0f};
constexpr float COIN_SIZE = 0.6f;
/// Pieces of thorns, two units each, across the widest window.
constexpr int THORN_PIECES = 12;
constexpr float THORN_PIECE = 2.0f;
constexpr float RESTART_BUTTON = 110.0f;
// From back to front. A rock comes one step above its ledge, the ball above both, and the thorns
// above the ball, so it slips behind them at the top.
enum TumbleOrder { GRADIENT = -90, COIN = 8, LEDGE = 10, ROCK = 11, BALL = 20, THORNS = 30 };

// The picture's component is returned so that a caller can go on using it, as Build does when it
// hands the gradient to ViewFill. A pivot of 0.5, 0.5 centres the picture on its object; the
// thorns pass 1.0 for y to hang from it.
engine::SpriteRenderer& TumblePicture(engine::GameObject& object, const char* sprite, glm::vec2 size, int order,
                                      glm::vec2 pivot = {0.5f, 0.5f}) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

void Body(engine::GameObject& object, engine::BodyType2D type, float gravityScale = 1.0f) {
    object.AddComponent<engine::Rigidbody2D>([&](engine::Rigidbody2D& b) {
        b.type = type;
        b.gravityScale = gravityScale;
        // Nothing turns: the ball slides rather than spins, so its face stays the right way up.
        b.fixedRotation = true;
    });
}

// A template for the Spawner, which wants a function taking just the scene. The coin is a trigger,
// so the ball passes through it rather than bouncing off, and its radius of 0.3 is half the
// picture's size.
engine::GameObject& Coin(engine::Scene& scene) {
    engine::GameObject& coin = scene.CreateObject("Coin");
    coin.Tag(Player::COIN_TAG);
    TumblePicture(coin, COIN_ART, {COIN_SIZE, COIN_SIZE}, COIN);
    Body(coin, engine::BodyType2D::Static);
    coin.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
        c.radius = COIN_SIZE * 0.5f;
        c.isTrigger = true;
    });
    return coin;
}

/// A ledge with a place for a rock near each end, the rocks switched off until dressed.
engine::GameObject& Ledge(engine::Scene& scene) {
    engine::GameObject& block = scene.CreateObject("Block");
    TumblePicture(block, LEDGE_ART, LEDGE_SIZE, LEDGE);
    Body(block, engine::BodyType2D::Static);
    block.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& b) { b.size = LEDGE_SIZE; });
    block.AddComponent<Block>();
    engine::GameObject* groups[2];
    // Step 0 makes the group "Left" with its rock at x = -1, step 1 the group "Right" with its
    // rock at x = 1. The names, ROCK_X and the two fields of ParentBlock must keep this same
    // order.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& group = block.CreateChild(i == 0 ? "Left" : "Right");
        engine::GameObject& rock = group.CreateChild("Rock");
        // Half the ledge's height plus half the rock's: (0.4 + 0.72) / 2 = 0.56 above the ledge's
        // centre. The rock's bottom is then at 0.56 - 0.36 = 0.2, just on the ledge's top.
        rock.transform.LocalPosition({ROCK_X[i], (LEDGE_SIZE.y + ROCK_SIZE.y) * 0.5f, 0.0f});
        TumblePicture(rock, ROCK_ART, ROCK_SIZE, ROCK);
        Body(rock, engine::BodyType2D::Static);
        // Taken from the height, the smaller side: a radius of 0.36 gives a circle 0.72 wide under
        // a picture 0.8 wide, so it doesn't reach past the drawn rock's sides.
        rock.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) { c.radius = ROCK_SIZE.y * 0.5f; });
        rock.AddComponent<Block>();
        // Only the rock is switched off, not its group, so dressing a ledge has to turn on the
        // rock itself or what holds it.
        rock.SetActive(false);
        groups[i] = &group;
    }
    block.AddComponent<ParentBlock>([&](ParentBlock& p) {
        p.firstGroup = groups[0];
        p.secondGroup = groups[1];
    });
    return block;
}

/// A strip the ball goes through, moved with the view: dynamic without gravity, so it is felt.
engine::GameObject& Strip(engine::GameObject& camera, const char* name, const char* tag, glm::vec2 size, glm::vec2 offset) {
    engine::GameObject& strip = camera.CreateChild(name);
    strip.Tag(tag);
    // A gravity scale of 0 keeps the strip from falling away from the camera that carries it.
    Body(strip, engine::BodyType2D::Dynamic, 0.0f);
    strip.AddComponent<engine::BoxCollider2D>([&](engine::BoxCollider2D& b) {
        b.size = size;
        b.offset = offset;
        b.isTrigger = true;
        // Limits the touches to the ball, as ledges, rocks and coins pass through the strip too
        // while the view sinks.
        b.touchTags = {BALL_TAG};
    });
    return strip;
}

// ViewEdges puts this object's origin on the top edge of the view. The touch box is 0.5 high and
// centred 0.55 below that, so it covers 0.3 to 0.8 below the edge, and it is 12 * 2 = 24 units
// wide like the row of pieces.
engine::GameObject& Thorns(engine::GameObject& camera) {
    // The tips reach 0.8 below the top; the ball is caught at them.
    engine::GameObject& thorns = Strip(camera, "Thorns", Player::DEATH_TAG, {THORN_PIECES * THORN_PIECE, 0.5f}, {0.0f, -0.55f});
    for (int i = 0; i < THORN_PIECES; ++i) {
        engine::GameObject& piece = thorns.CreateChild("Piece");
        // Centres the row on the strip: piece 0 lies at (0 - 6 + 0.5) * 2 = -11 and piece 11 at
        // 11, so together they reach from -12 to 12.
        piece.transform.LocalPosition({(static_cast<float>(i) - THORN_PIECES * 0.5f + 0.5f) * THORN_PIECE, 0.0f, 0.0f});
        // A little wider than their step, so no seam shows between them.
        TumblePicture(piece, THORNS_ART, {THORN_PIECE + 0.04f, 0.8f}, THORNS, {0.5f, 1.0f});
    }
    return thorns;
}

/// The frame's backdrop would stay behind as the view sinks, and the view's own gradient
/// covers all of it: not drawn at all.
void DropTheBackdrop(engine::Scene& scene) {
    // A name that the scene doesn't have is passed over, so a frame without one of these layers
    // still works.
    for (const char* name : {"Background", "BackgroundTop", "BackgroundBottom"})
        if (engine::GameObject* back = scene.Find(name)) back->SetActive(false);
}

void Build(engine::Scene& scene) {
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = DEPTHS, .backdropTint = DEPTHS});
    scene.CreateObject("Gravity").AddComponent<engine::SceneGravity2D>([](engine::SceneGravity2D& g) { g.gravity = TUMBLE_GRAVITY; });
    // The frame has to be built before this: the camera is looked up by name and used without a
    // check.
    engine::GameObject& camera = *scene.Find("Main Camera");
    DropTheBackdrop(scene);
    engine::GameObject& glow = scene.CreateObject("DepthsGradient");
    engine::SpriteRenderer& gradient = TumblePicture(glow, DEPTHS_GRADIENT, {12.8f, 7.2f}, GRADIENT);
    glow.AddComponent<ViewFill>([&](ViewFill& f) { f.picture = &gradient; });
    engine::GameObject& thorns = Thorns(camera);
    // No offset is needed, for ViewEdges sets the strip's height above the bottom edge. The width
    // is that of the thorns, so the ball can't pass beside it in the widest window.
    engine::GameObject& catcher = Strip(camera, "Catch", Player::SMOOTH_TAG, {THORN_PIECES * THORN_PIECE, 0.4f}, {0.0f, 0.0f});
    // Moves both strips in every late update, which is why they are given no place of their own
    // when made.
    camera.AddComponent<ViewEdges>([&](ViewEdges& v) {
        v.view = camera.GetComponent<engine::Camera>();
        v.thorns = &thorns;
        v.catcher = &catcher;
    });

    engine::GameObject& canvas = *frame.game;
    engine::Text& score = ScorePill::Build(canvas, {});
    // The x offset is 24 + 110 + 20 = 154: a margin, the width of one such button and a gap. That
    // leaves the corner itself free for another button of this size.
    engine::Button& again = UiBuild::RoundButton(canvas, "AgainButton", {0.0f, 1.0f}, RESTART_BUTTON, {24.0f + RESTART_BUTTON + 20.0f, -24.0f}, RESTART_ART);
    Reset& reset = canvas.AddComponent<Reset>();
    // The click handler holds a Ref rather than a bare pointer, so a click after the Reset
    // component is gone does nothing.
    const engine::Ref<Reset> resetRef(&reset);
    again.onClick.Subscribe(&reset, [resetRef] {
        if (Reset* r = resetRef.Get()) r->Restart();
    });

    engine::GameObject& ball = scene.CreateObject("Player");
    ball.Tag(BALL_TAG);
    ball.transform.Position(BALL_START);
    TumblePicture(ball, BALL_ART, {BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f}, BALL);
    Body(ball, engine::BodyType2D::Dynamic);
    // The same radius as the picture, whose size is twice BALL_RADIUS, so the ball touches a ledge
    // where it is seen to.
    engine::CircleCollider2D& round = ball.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) { c.radius = BALL_RADIUS; });
    // The source sits under the frame's sounds, apart from the ball, and is told not to play by
    // itself; Player gets it along with the two clips.
    engine::AudioSource& source =
        frame.sounds->CreateChild("Emitter").AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
    // Body must have run on the ball already, since the rigid body is fetched from it here.
    ball.AddComponent<Player>([&](Player& p) {
        p.rBody = ball.GetComponent<engine::Rigidbody2D>();
        p.collider = &round;
        p._scoreText = &score;
        p._source = &source;
        p._coin = engine::AudioClip::Load(COIN_SOUND);
        p._land = engine::AudioClip::Load(LAND_SOUND);
    });
    camera.AddComponent<SmoothFollow>([&](SmoothFollow& f) { f.target = &ball; });
    // The two makers are passed as functions, so the Spawner decides when a ledge or coin is made.
    // It measures "far above" from the ball given as playerPos.
    scene.CreateObject("Spawner").AddComponent<Spawner>([&](Spawner& s) {
        s.blockTemplate = Ledge;
        s.coinTemplate = Coin;
        s.playerPos = &ball;
    });
}

// Each picture and sound named at the top has to be listed here as well, followed by what the
// frame itself needs. A new asset constant wants an entry too.
std::vector<std::string> Preload() {
    std::vector<std::string> all = {DEPTHS_GRADIENT, BALL_ART, LEDGE_ART, ROCK_ART, THORNS_ART, COIN_ART, RESTART_ART, COIN_SOUND, LAND_SOUND};
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

// Preload runs here, at registration, and its list is stored; Build is only handed over, to be run
// for the scene later.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace TumbleDownScene
