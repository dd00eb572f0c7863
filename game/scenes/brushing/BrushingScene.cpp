#include "game/scenes/brushing/BrushingScene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyMouth.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/brushing/Brush.h"
#include "game/scenes/brushing/BrushObject.h"
#include "game/scenes/brushing/BrushingFace.h"
#include "game/scenes/brushing/BrushingScenePlayer.h"
#include "game/scenes/brushing/Glue.h"
#include "game/scenes/brushing/Mouthwash.h"
#include "game/scenes/brushing/Paste.h"
#include "game/scenes/brushing/PasteObject.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace BrushingScene {

namespace {
// The places below match the brush holder's clips (tools/anim/brush_holder.anim).
// The slots run down the left edge, so the cup stands right of the sink and the brush lies on
// the counter below the slots' reach (4:3 screens show only x -4.8..4.8).
constexpr glm::vec3 CUP{2.4f, -1.45f, 0.0f};
// The cup's picture stands here, while the brush holder sits at CUP, 0.27 higher. A brush picture
// reaches 0.276 below its pivot (0.12 of 2.3), so one standing upright at CUP ends at about -1.73,
// level with this floor.
constexpr float CUP_FLOOR = -1.72f;
/// Laid flat on the counter's top, low enough that its touch box stays under the last slot.
constexpr glm::vec3 UNDER_TUBE{-4.25f, -1.7f, 0.0f};
// Lies above the head of a brush laid at UNDER_TUBE: turned by -90 degrees, the brush has its head
// BRUSH_HEAD to the right, at -4.25 + 1.75 = -2.5. Moving one of these three values means moving
// the others.
constexpr glm::vec3 NOZZLE{-2.5f, -1.3f, 0.0f};
// Same height as the cup's floor, since both pictures have their pivot at the bottom edge. A
// bottle is 0.7 wide, so its right side ends at 4.4 + 0.35 = 4.75, just inside the 4.8 of a 4:3
// screen.
constexpr glm::vec3 BOTTLE_REST{4.4f, -1.72f, 0.0f};
constexpr glm::vec3 FEET{0.0f, -4.2f, 0.0f};
constexpr float BOY_SCALE = 1.6f;
/// Held, the brush points up and to the right: its head toward his mouth.
constexpr glm::vec3 HOLD_ROTATION{0.0f, 0.0f, -70.0f};
/// The bottle tips toward his mouth while held.
constexpr glm::vec3 POUR_ROTATION{0.0f, 0.0f, 115.0f};
/// From the brush's middle to its head (world units along the brush).
constexpr float BRUSH_HEAD = 1.75f;
/// World objects stand nearer the camera than the boy's parts, so a touch finds them first.
constexpr float NEAR = -1.0f;

// The mouth parts use orders 27 to 29, below all of these, so the counter and what stands on it
// cover him. The blob lies over the brush, and its foam takes BLOB + 1.
enum Sorting { COUNTER = 60, TUBE = 70, BRUSH = 72, BLOB = 73, BOTTLE = 74, CUP_FRONT = 76 };

// One row of a shelf. The tint colours only the paste blob; the brush and mouthwash tables leave
// it white.
struct Item {
    const char* name;  // the catalogue id with spaces
    const char* art;
    glm::vec4 tint{1.0f};
};
// BuildShelves makes the first brush and the first paste the default of their shelves, so the
// order of the rows matters.
const Item BRUSHES[] = {{"Blue Brush", "brush_blue"}, {"Green Brush", "brush_green"}, {"Star Brush", "brush_star"}, {"Rocket Brush", "brush_rocket"}};
const Item PASTES[] = {{"Mint Paste", "tube_mint", {0.55f, 0.9f, 0.85f, 1.0f}},
                       {"Strawberry Paste", "tube_strawberry", {1.0f, 0.62f, 0.7f, 1.0f}},
                       {"Bubblegum Paste", "tube_bubblegum", {0.85f, 0.6f, 1.0f, 1.0f}},
                       {"Rainbow Paste", "tube_rainbow", {1.0f, 0.85f, 0.45f, 1.0f}}};
const Item MOUTHWASHES[] = {{"Mint Mouthwash", "bottle_mint"}, {"Cherry Mouthwash", "bottle_cherry"}, {"Berry Mouthwash", "bottle_berry"}};

std::string Art(const std::string& name) { return "art/bathroom/" + name + ".svg"; }
// Turns "Blue Brush" into "BlueBrush". The result names the item's object and, with "Model",
// "Tube" or "Glue" added, its templates.
std::string Id(const char* name) {
    std::string id = name;
    std::erase(id, ' ');
    return id;
}

// Returns the renderer so that a caller can set what the parameters leave out, such as the blob's
// tint or the second look of the teeth.
engine::SpriteRenderer& Picture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

/// A touch box over a picture of that size and pivot, in front of the boy.
void Touchable(engine::GameObject& object, glm::vec2 size, glm::vec2 pivot) {
    object.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& box) {
        // (0.5 - pivot) * size leads from the pivot to the picture's middle. For a brush, with its
        // pivot at 0.12 of a height of 2.3, that is 0.38 * 2.3 = 0.874 up.
        box.center = {(glm::vec2(0.5f) - pivot) * size, NEAR};
        box.size = {size, 0.2f};
    });
}

// Each factory holds its art path or tint by value, because it can run long after the loop that
// made it has ended. The suffixes must stay the same as those BuildBrushes and BuildPastes write
// into the items, as nothing else links an item to its template.
void RegisterTemplates(engine::ObjectTemplates& templates) {
    for (const Item& brush : BRUSHES)
        templates.Register(Id(brush.name) + "Model", [art = Art(brush.art)](engine::GameObject& model) {
            // The pivot sits 0.276 above the lower end, so the picture reaches 2.024 above the
            // origin and the head at 1.75 lies within it.
            const glm::vec2 size{0.5f, 2.3f}, pivot{0.5f, 0.12f};
            // The first child is the head: the paste goes there and it is what brushes.
            model.CreateChild("Head").transform.LocalPosition({0.0f, BRUSH_HEAD, 0.0f});
            Picture(model, art, size, pivot, BRUSH);
            Touchable(model, size, pivot);
        });
    for (const Item& paste : PASTES) {
        templates.Register(Id(paste.name) + "Tube", [art = Art(paste.art)](engine::GameObject& tube) {
            const glm::vec2 size{0.72f, 1.5f}, pivot{0.5f, 0.0f};
            Picture(tube, art, size, pivot, TUBE);
            Touchable(tube, size, pivot);
        });
        templates.Register(Id(paste.name) + "Glue", [tint = paste.tint](engine::GameObject& blob) {
            // Upright the bristles face left; laid under the nozzle they face up, and so does the blob.
            blob.transform.LocalPosition({-0.18f, 0.05f, 0.0f});
            blob.transform.LocalEulerAngles({0.0f, 0.0f, 90.0f});
            Picture(blob, Art("blob"), {0.56f, 0.26f}, {0.5f, 0.1f}, BLOB).material.color = tint;
            // Held at his teeth the blob points at his nose: the foam hugs the blob's ends and
            // stays low, so it never climbs over his upper lip.
            std::vector<engine::Ref<engine::GameObject>> foam;
            for (const glm::vec2 at : {glm::vec2(-0.24f, 0.07f), glm::vec2(0.0f, 0.12f), glm::vec2(0.24f, 0.06f)}) {
                engine::GameObject& bubble = blob.CreateChild("Foam");
                bubble.transform.LocalPosition({at, 0.0f});
                Picture(bubble, Art("foam"), {0.24f, 0.22f}, {0.5f, 0.5f}, BLOB + 1);
                foam.emplace_back(&bubble);
            }
            // The bubbles are not scaled down where they are made: Glue::OnStart brings them to 0.
            blob.AddComponent<Glue>([&](Glue& g) {
                g.foam = foam;
                g.maxSize = 1.0f;
                // Glue measures its step along all three axes together, so growing from 0 to 1
                // covers sqrt(3), about 1.73, and takes 1.73 / 0.35 = 4.9 s of growth rather than
                // 2.9 s.
                g.speed = 0.35f;
            });
        });
    }
}

engine::AudioSource& Sound(engine::GameObject& object, const std::string& clip, bool loop, float volume) {
    return object.AddComponent<engine::AudioSource>([&](engine::AudioSource& a) {
        // Keeps the source silent until something calls Play, which matters most for the loop.
        a.PlayOnAwake(false);
        a.Clip(engine::AudioClip::Load(clip));
        a.Loop(loop);
        a.Volume(volume);
    });
}

/// His mouth at the sink: a grin with the teeth that brushing cleans, the foam, the box that
/// the brush head must reach, the splash of a rinse and where the mouthwash goes.
struct Mouth {
    engine::Ref<engine::SpriteRenderer> teeth, box;
    engine::Ref<engine::ParticleSystem> splash;
    std::vector<engine::Ref<engine::GameObject>> foams;
    engine::Ref<engine::GameObject> mouthwashAt;
};

Mouth BuildMouth(const BimblyFigure::Parts& boy) {
    if (!boy.mouth) {
        engine::Log::Warning("brushing", "the figure has no mouth: nothing to brush in this visit");
        return {};
    }
    engine::GameObject& bone = *boy.mouth;
    if (auto* lipSync = boy.root->GetComponent<BimblyMouth>()) lipSync->Enabled(false);
    for (const char* shape : {"MouthOpen", "MouthClosed"})
        if (engine::GameObject* part = bone.FindChild(shape)) part->SetActive(false);
    Mouth made;
    engine::GameObject& grin = bone.CreateChild("Grin");
    Picture(grin, Art("mouth_grin"), {0.8f, 0.44f}, {0.5f, 0.86f}, 27);
    engine::GameObject& teeth = grin.CreateChild("Teeth");
    made.teeth = &Picture(teeth, Art("teeth_dirty"), {0.64f, 0.3f}, {0.5f, 0.9f}, 28);
    made.teeth->blendSprite = Art("teeth_clean");
    engine::GameObject& box = bone.CreateChild("TeethBox");
    box.transform.LocalPosition({0.0f, -0.16f, 0.0f});
    made.box = &box.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.size = {0.74f, 0.42f}; });
    for (const glm::vec2 at : {glm::vec2(-0.3f, -0.08f), glm::vec2(0.3f, -0.1f), glm::vec2(-0.12f, -0.32f), glm::vec2(0.16f, -0.3f)}) {
        engine::GameObject& foam = bone.CreateChild("Foam");
        foam.transform.LocalPosition({at, 0.0f});
        foam.transform.LocalScale(glm::vec3(0.0f));
        Picture(foam, Art("foam"), {0.3f, 0.28f}, {0.5f, 0.5f}, 29);
        made.foams.emplace_back(&foam);
    }
    engine::GameObject& splash = bone.CreateChild("Splash");
    splash.transform.LocalPosition({0.0f, -0.3f, 0.0f});
    splash.transform.LocalEulerAngles({0.0f, 0.0f, 180.0f});
    made.splash = &splash.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/mouthwash.json"; });
    made.mouthwashAt = &bone.CreateChild("MouthwashPos");
    return made;
}

void BuildBathroomFront(engine::Scene& scene) {
    engine::GameObject& counter = scene.CreateObject("Counter");
    counter.transform.LocalPosition({0.0f, -3.6f, 0.0f});
    Picture(counter, Art("counter"), {12.8f, 2.0f}, {0.5f, 0.0f}, COUNTER);
    // Its cupboards go on down on tall windows, still in front of him.
    SceneBackdrop::Band(scene, "CounterFront", -3.6f + 0.1f, false, {0.5f, 0.78f, 0.66f, 1.0f}, COUNTER);
    engine::GameObject& cup = scene.CreateObject("Cup");
    cup.transform.LocalPosition({CUP.x, CUP_FLOOR, 0.0f});
    Picture(cup, Art("cup"), {0.95f, 1.0f}, {0.5f, 0.0f}, CUP_FRONT);
}

BrushObject& BuildBrushHolder(engine::Scene& scene) {
    // One marker serves as both the active place and the fallback. Its turn of -90 degrees lays
    // the brush flat with the head to the right and the bristles up.
    engine::GameObject& under = scene.CreateObject("BrushActivePos");
    under.transform.LocalPosition(UNDER_TUBE);
    under.transform.LocalEulerAngles({0.0f, 0.0f, -90.0f});
    engine::GameObject& holder = scene.CreateObject("Brush");
    holder.transform.LocalPosition(CUP);
    engine::Animator& anim = holder.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/brush_holder.json"; });
    // The scrubbing goes on for seconds: softer than the short sounds around it.
    engine::AudioSource& loop = Sound(holder, "sounds/bathroom/brushing.wav", true, 0.6f);
    return holder.AddComponent<BrushObject>([&](BrushObject& b) {
        b.activePos = &under;
        b.fallback = &under;
        b.holdRotation = HOLD_ROTATION;
        b.anim = &anim;
        b.brushing = &loop;
        // Each holder shows the other's kind of item as its icon, a tube here and a brush on the
        // paste holder, just as each later gets the other's shelf.
        b.icon = Art("tube_mint");
    });
}

PasteObject& BuildPasteHolder(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("PasteHolder");
    holder.transform.LocalPosition(NOZZLE);
    engine::Animator& anim = holder.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/paste_tube.json"; });
    engine::AudioSource& squeeze = Sound(holder, "sounds/bathroom/squeeze.wav", false, 1.0f);
    PasteObject& paste = holder.AddComponent<PasteObject>([&](PasteObject& p) {
        p.anim = &anim;
        // The brushes in their cup, where the child finds one.
        p.icon = "art/ui/pick_brush.svg";
    });
    const engine::Ref<engine::AudioSource> sound(&squeeze);
    paste.Squeezed.Subscribe(&paste, [sound] {
        if (engine::AudioSource* s = sound.Get()) s->Play();
    });
    return paste;
}

// All bottles share one rest marker and one tilt marker. The tilt marker has no position of its
// own, since Mouthwash::InitDrag reads only its angles. Each bottle is an outer object that
// carries the Mouthwash and an inner one with the picture and touch box.
void BuildMouthwashes(engine::Scene& scene, engine::GameObject& root) {
    engine::GameObject& rest = scene.CreateObject("MouthwashRest");
    rest.transform.LocalPosition(BOTTLE_REST);
    engine::GameObject& tilt = scene.CreateObject("MouthwashTilt");
    tilt.transform.LocalEulerAngles(POUR_ROTATION);
    for (const Item& item : MOUTHWASHES) {
        engine::GameObject& bottle = root.CreateChild(Id(item.name));
        // BuildShelves leaves root and its parent unmoved, so this local position is the same
        // place as the rest marker's.
        bottle.transform.LocalPosition(BOTTLE_REST);
        engine::GameObject& look = bottle.CreateChild("Bottle");
        const glm::vec2 size{0.7f, 1.25f}, pivot{0.5f, 0.0f};
        Picture(look, Art(item.art), size, pivot, BOTTLE);
        Touchable(look, size, pivot);
        // Hidden along with its touch box; only the inner object is inactive, so the Mouthwash on
        // the outer one stays active.
        look.SetActive(false);
        bottle.AddComponent<Mouthwash>([&](Mouthwash& m) {
            m.Name = item.name;
            m.isDragable = true;
            m.visiblePart = &look;
            m.fallback = &rest;
            m.activePos = &tilt;
            m.canPurchaseMultiple = false;
        });
    }
}

// Keeps the order of the table, so front() is the default brush. The items have no picture here,
// just the name of the template that makes their model.
std::vector<Brush*> BuildBrushes(engine::GameObject& root) {
    std::vector<Brush*> made;
    for (const Item& item : BRUSHES)
        made.push_back(&root.CreateChild(Id(item.name)).AddComponent<Brush>([&](Brush& b) {
            b.Name = item.name;
            b.model = Id(item.name) + "Model";
        }));
    return made;
}

std::vector<Paste*> BuildPastes(engine::GameObject& root) {
    std::vector<Paste*> made;
    for (const Item& item : PASTES)
        made.push_back(&root.CreateChild(Id(item.name)).AddComponent<Paste>([&](Paste& p) {
            p.Name = item.name;
            p.model = Id(item.name) + "Tube";
            p.pasteGlue = Id(item.name) + "Glue";
            // Chosen, not bought again while some is left: the shop's button then selects it.
            p.canPurchaseMultiple = false;
        }));
    return made;
}

/// A collection of the items below `root`, its choice kept under `group`; `first` is the default.
BaseItemCollection& Collection(engine::GameObject& root, const std::string& icon, const std::string& group, WorldObject* first) {
    return root.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = icon;
        c.IAPGroupName = group;
        // Null means a shelf without a default, as for the mouthwashes.
        c.defaultItem = first;
    });
}

/// The shop's three shelves: brushes and pastes (a free one of each is always owned) and the
/// mouthwashes (bought only). The holders start with the chosen brush and paste.
void BuildShelves(engine::Scene& scene, BrushObject& brushHolder, PasteObject& pasteHolder) {
    engine::GameObject& items = scene.CreateObject("SceneItems");
    engine::GameObject& brushes = items.CreateChild("Brushes");
    const std::vector<Brush*> brushItems = BuildBrushes(brushes);
    BaseItemCollection& brushShelf = Collection(brushes, "art/items/brush_blue.svg", "Brushes", brushItems.front());
    engine::GameObject& pastes = items.CreateChild("Pastes");
    const std::vector<Paste*> pasteItems = BuildPastes(pastes);
    BaseItemCollection& pasteShelf = Collection(pastes, "art/items/paste_mint.svg", "Pastes", pasteItems.front());
    engine::GameObject& mouthwashes = items.CreateChild("Mouthwashes");
    BuildMouthwashes(scene, mouthwashes);
    // None is owned to begin with, so browsing keeps the counter as it is: a bottle stands there
    // only once it is the child's.
    Collection(mouthwashes, "art/items/mouthwash_mint.svg", "Mouthwashes", nullptr).showcaseItem = false;
    items.AddComponent<SceneItems>();

    brushHolder.pasteCollection = &pasteShelf;
    pasteHolder.brushCollection = &brushShelf;
    if (auto* brush = dynamic_cast<Brush*>(brushShelf.selectedItem.Get())) brushHolder.SetBrush(*brush);
    if (auto* paste = dynamic_cast<Paste*>(pasteShelf.selectedItem.Get()); paste && paste->IsPurchased()) pasteHolder.SetPaste(*paste);
}

void BuildBoy(const ActivitySceneKit::Stage& stage) {
    const Mouth mouth = BuildMouth(stage.boy);
    // His legs are behind the counter, and on a wide window below the screen: out of reach.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    engine::GameObject& root = *stage.boy.root;
    root.AddComponent<BrushingFace>([&](BrushingFace& f) {
        f.animator = stage.boy.animator;
        f.mouth = stage.boy.mouth ? stage.boy.mouth->FindChild("Grin") : nullptr;
    });
    root.AddComponent<BrushingScenePlayer>([&](BrushingScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.teethBox = mouth.box;
        p.bodyRenderer = mouth.teeth;
        p.mouthwashParticleSystem = mouth.splash;
        p.foams = mouth.foams;
        p.mouthWashPos = mouth.mouthwashAt;
        p.gargleClip = engine::AudioClip::Load("sounds/bathroom/gargle.wav");
        p.spitClip = engine::AudioClip::Load("sounds/bathroom/spit.wav");
        p.cleanClip = engine::AudioClip::Load("sounds/boy/sparkly.wav");
    });
}

void Build(engine::Scene& scene) {
    RegisterTemplates(engine::ObjectTemplates::For(scene.GetRuntime()));
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = Art("bathroom"),
                                                                          .background = {0.8f, 0.93f, 0.96f, 1.0f},
                                                                          .bands = {.top = {0.62f, 0.85f, 0.88f, 1.0f}},
                                                                          .feet = FEET,
                                                                          .boyScale = BOY_SCALE,
                                                                          .controller = "anim/boy_brushing.json"});
    BuildBoy(stage);
    BuildBathroomFront(scene);
    BrushObject& brushHolder = BuildBrushHolder(scene);
    PasteObject& pasteHolder = BuildPasteHolder(scene);
    BuildShelves(scene, brushHolder, pasteHolder);
    ActivitySceneKit::MuteWithScene(scene, {brushHolder.brushing.Get()});
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    assets.push_back(SceneBackdrop::BAND);
    for (const char* art : {"bathroom", "counter", "cup", "blob", "foam", "mouth_grin", "teeth_dirty", "teeth_clean", "drop"})
        assets.push_back(Art(art));
    for (const Item& item : BRUSHES) assets.push_back(Art(item.art));
    for (const Item& item : PASTES) assets.push_back(Art(item.art));
    for (const Item& item : MOUTHWASHES) assets.push_back(Art(item.art));
    for (const char* sound : {"sounds/bathroom/brushing.wav", "sounds/bathroom/squeeze.wav", "sounds/bathroom/gargle.wav",
                              "sounds/bathroom/spit.wav", "sounds/boy/sparkly.wav", "sounds/ui/click.wav", "sounds/ui/dialog.wav"})
        assets.push_back(sound);
    return assets;
}
}  // namespace

// Build is passed on as a function to be called later, while Preload runs right here, so its list
// is fixed at registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace BrushingScene
