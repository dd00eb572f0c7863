/*
 * Registers the yoga room and builds it from the shared activity stage: the mat, the player on the
 * boy's root, a shelf of poses and a shelf of massage tools. The tables of poses and tools drive
 * the shelves, and each entry becomes an item whose name comes from its table row. Build makes the
 * shelves before the SceneItems component that takes the poses as its default collection. The list
 * of assets to preload is put together at registration, apart from Build.
 */
#include "game/scenes/exercise/YogaScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/exercise/Massage.h"
#include "game/scenes/exercise/YogaPose.h"
#include "game/scenes/exercise/YogaScenePlayer.h"

namespace YogaScene {

namespace {
// The boy's feet and the mat are both placed from this point, so changing it moves them together.
constexpr glm::vec3 MAT_FEET{0.0f, -2.55f, 0.0f};
constexpr float YOGA_BOY_SCALE = 1.05f;
/// Lying on his side his head is wider than his body: raised so that it rests on the mat.
constexpr float LYING_HEIGHT = 1.15f;
/// The massage tools wait on the shelf of the wall, inside a 4:3 window (x -4.8..4.8) and
/// above the shop.
constexpr glm::vec3 TOOL_REST{3.8f, -0.05f, 0.0f};
constexpr glm::vec2 TOOL_SIZE{1.0f, 1.0f};
/// Where the hand shows the stroke: along his back as he lies on the mat.
constexpr glm::vec3 STROKE_FROM{-1.7f, -1.25f, 0.0f};
// Level with the start: the stroke runs 3 units to the right, from x -1.7 to 1.3.
constexpr glm::vec3 STROKE_TO{1.3f, -1.25f, 0.0f};
/// World objects stand nearer the camera than his parts, so a touch finds them first.
constexpr float YOGA_NEAR = -1.0f;

enum YogaSorting { MAT = -3, TOOL = 70 };

// Order matters: the first pose becomes the shelf's default item. Each string is both the object's
// name and the item's Name.
const char* const POSES[] = {"Tree Pose", "Cat Pose", "Frog Pose", "Star Pose"};
struct Tool {
    const char* name;  // the catalogue id with spaces
    const char* art;
    bool tickles;
};
const Tool TOOLS[] = {{"Massage Ball", "massage_ball", false}, {"Massage Roller", "massage_roller", false}, {"Feather Tickler", "massage_feather", true}};

// Build and Preload both take the path from here, so the picture shown is the one preloaded:
// massage_ball gives art/items/massage_ball.svg.
std::string ToolArt(const Tool& tool) { return std::string("art/items/") + tool.art + ".svg"; }

void BuildMat(engine::Scene& scene) {
    engine::GameObject& mat = scene.CreateObject("Mat");
    // The feet's -2.55 less 0.45 puts the mat's origin at y -3.0. With the pivot on its lower edge
    // and a height of 0.9 it reaches up to -2.1, so the feet come halfway up it.
    mat.transform.LocalPosition(MAT_FEET + glm::vec3(0.0f, -0.45f, 0.0f));
    mat.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/yoga/mat.svg";
        s.size = {6.4f, 0.9f};
        s.pivot = {0.5f, 0.0f};
        s.sortingOrder = MAT;
    });
}

BaseItemCollection& PoseShelf(engine::GameObject& items) {
    engine::GameObject& shelf = items.CreateChild("Poses");
    WorldObject* first = nullptr;
    for (const char* pose : POSES) {
        YogaPose& item = shelf.CreateChild(pose).AddComponent<YogaPose>([&](YogaPose& p) { p.Name = pose; });
        if (!first) first = &item;
    }
    return shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = "art/items/yoga_tree.svg";
        c.defaultItem = first;
        // A pose is his to do, not a thing in the room.
        c.showcaseItem = false;
        c.InitType = ShowcaseType::LeaveAsIs;
        c.ExitType = ShowcaseType::LeaveAsIs;
        c.interactionType = InteractionType::Play;
    });
}

void ToolShelf(engine::Scene& scene, engine::GameObject& items) {
    // One object marks the shelf place and serves all the tools as their fallback; it shares
    // TOOL_REST with the holders, so both stay at the same spot.
    engine::GameObject& rest = scene.CreateObject("ToolRest");
    rest.transform.LocalPosition(TOOL_REST);
    engine::GameObject& from = scene.CreateObject("StartMassage");
    from.transform.LocalPosition(STROKE_FROM);
    engine::GameObject& to = scene.CreateObject("EndMassage");
    to.transform.LocalPosition(STROKE_TO);
    engine::GameObject& shelf = items.CreateChild("Massages");
    WorldObject* first = nullptr;
    for (const Tool& tool : TOOLS) {
        engine::GameObject& holder = shelf.CreateChild(tool.name);
        holder.transform.LocalPosition(TOOL_REST);
        // Picture and collider share this child while the Massage stays on the holder, so
        // switching the child off hides the tool and takes its touch area away without switching
        // off the item.
        engine::GameObject& look = holder.CreateChild("Tool");
        look.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.sprite = ToolArt(tool);
            s.size = TOOL_SIZE;
            s.sortingOrder = TOOL;
        });
        look.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
            box.center = {0.0f, 0.0f, YOGA_NEAR};
            // The touch area is 1.3 by 1.3 around a 1 by 1 picture, which leaves 0.15 to spare on
            // each side.
            box.size = {TOOL_SIZE * 1.3f, 0.2f};
        });
        look.SetActive(false);
        Massage& item = holder.AddComponent<Massage>([&](Massage& m) {
            m.Name = tool.name;
            m.isDragable = true;
            m.visiblePart = &look;
            m.fallback = &rest;
            m.startMassage = &from;
            m.endMassage = &to;
            m.tickles = tool.tickles;
        });
        if (!first) first = &item;
    }
    shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = "art/items/massage_ball.svg";
        c.IAPGroupName = "Massages";
        c.defaultItem = first;
        c.interactionType = InteractionType::Play;
    });
}

void Build(engine::Scene& scene) {
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = "art/yoga/yoga_room.svg",
                                                                          .background = {0.91f, 0.87f, 0.97f, 1.0f},
                                                                          .bands = {.top = {0.78f, 0.7f, 0.918f, 1.0f},
                                                                                    .bottom = {0.941f, 0.835f, 0.682f, 1.0f}},
                                                                          .feet = MAT_FEET,
                                                                          .boyScale = YOGA_BOY_SCALE,
                                                                          .controller = "anim/boy_yoga.json"});
    BuildMat(scene);
    // His legs are under the shop while it is open, and do nothing here: out of reach.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    // Added to the root because PlaceAt moves the player's own host: to 0 for the poses, to 1.15
    // for lying down.
    stage.boy.root->AddComponent<YogaScenePlayer>([&](YogaScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.exerciesPos = 0.0f;
        p.massasgePos = LYING_HEIGHT;
        p.giggleClip = engine::AudioClip::Load("sounds/boy/giggle.wav");
    });
    engine::GameObject& items = scene.CreateObject("SceneItems");
    BaseItemCollection& poses = PoseShelf(items);
    ToolShelf(scene, items);
    // Comes after the shelves, since it needs the finished pose collection.
    items.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = &poses; });
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    for (const char* art : {"art/yoga/yoga_room.svg", "art/yoga/mat.svg"}) assets.emplace_back(art);
    for (const Tool& tool : TOOLS) assets.push_back(ToolArt(tool));
    for (const char* sound : {"sounds/music/yoga.flac", "sounds/boy/giggle.wav", "sounds/ui/click.wav", "sounds/ui/dialog.wav"}) assets.emplace_back(sound);
    return assets;
}
}  // namespace

// Build is handed over uncalled, while Preload runs right here, once per registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace YogaScene
