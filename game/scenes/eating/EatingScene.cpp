/*
 * Builds a meal scene from a row of the MEALS table and registers the four meals with the scene
 * manager. Registration computes the preload list at once and keeps a callback; when that runs,
 * Build registers the food templates, sets up the stage, fits the boy with mouth, face and player,
 * then lays the table, menu and tray. Food ids tie the parts together: a menu item names its
 * piece's template, and both sides derive that name through Id. Order matters in Build, since the
 * player and the tray take pointers to objects made before them.
 */
#include "game/scenes/eating/EatingScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyMouth.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/eating/EatingFace.h"
#include "game/scenes/eating/EatingScenePlayer.h"
#include "game/scenes/eating/FoodItem.h"
#include "game/scenes/eating/FoodManager.h"
#include "game/scenes/eating/Mouth.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace EatingScene {

namespace {

// One row feeds the menu item, the draggable piece and the preload list. The piece field is the
// stem of the art names and is separate from the id: "Ice Cream" has the id IceCream, the template
// IceCreamPiece and the picture art/dining/piece_icecream.svg.
struct Food {
    const char* name;  // the catalogue id with spaces
    const char* piece;
    float fillVal;
    bool byVideo;
    bool crunchy;
};

// The menu must hold at least one food, because BuildMenu takes the shelf icon from menu.front().
// The time is joined to "dining_" for the backdrop, in Build and in Preload alike.
struct Meal {
    const char* name;
    const char* time;  // of the dining room's four pictures
    glm::vec4 background;
    std::vector<Food> menu;
    EatingScenePlayer& (*addPlayer)(engine::GameObject& boy);
};

// Turns the player's class into table data: every instantiation has the same signature, so a Meal
// can hold its address. P must derive from EatingScenePlayer.
template <class P>
EatingScenePlayer& AddPlayer(engine::GameObject& boy) {
    return boy.AddComponent<P>();
}

// The meals differ only here. Light foods fill a little, a proper meal more; the cheap ones
// (not the free apple) may also be had for a video.
const Meal MEALS[] = {
    {BREAKFAST, "morning", {1.0f, 0.95f, 0.84f, 1.0f},
     {{"Apple", "apple", 0.1f, false, true}, {"Milk", "milk", 0.1f, true, false}, {"Banana", "banana", 0.15f, true, false},
      {"Pancakes", "pancakes", 0.25f, false, false}},
     &AddPlayer<BreakfastScenePlayer>},
    {LUNCH, "noon", {1.0f, 0.97f, 0.9f, 1.0f},
     {{"Carrot", "carrot", 0.1f, true, true}, {"Sandwich", "sandwich", 0.2f, false, true}, {"Soup", "soup", 0.2f, false, false}},
     &AddPlayer<LunchScenePlayer>},
    {SNACKS, "evening", {1.0f, 0.88f, 0.78f, 1.0f},
     {{"Watermelon", "watermelon", 0.15f, true, false}, {"Cupcake", "cupcake", 0.2f, false, false},
      {"Ice Cream", "icecream", 0.2f, false, false}},
     &AddPlayer<SnacksScenePlayer>},
    {DINNER, "night", {0.85f, 0.83f, 0.94f, 1.0f},
     {{"Broccoli", "broccoli", 0.1f, true, true}, {"Pizza", "pizza", 0.3f, false, true}},
     &AddPlayer<DinnerScenePlayer>},
};

constexpr glm::vec3 FEET{0.0f, -4.1f, 0.0f};
constexpr float BOY_SCALE = 1.5f;
constexpr float TABLE_TOP = -1.45f;
constexpr float TRAY_Y = -2.75f;
// Spans x -3.6 to 3.6 around the centre. The right arrow, 0.8 wide and centred at 4.1, runs from
// 3.7 to 4.5, so it clears the tray by 0.1 and stays within 4.8; the left one mirrors this.
// Changing one of these sizes means checking the others.
constexpr glm::vec2 TRAY_SIZE{7.2f, 1.44f};
/// The tray's four hollows (world x), as tray.svg draws them.
constexpr float SLOTS[] = {-2.61f, -0.87f, 0.87f, 2.61f};
constexpr glm::vec2 PIECE{1.05f, 1.05f};
/// The arrows stand at the tray's ends, inside what a 4:3 window shows (x -4.8..4.8).
constexpr float ARROW_X = 4.1f;
constexpr glm::vec2 ARROW{0.8f, 0.8f};
/// World objects stand nearer the camera than the boy's parts, so a touch finds them first.
constexpr float NEAR = -1.0f;

// Higher numbers are drawn in front: tray over table, arrows over tray, pieces over them all, so a
// dragged piece is not hidden by an arrow. The table's 60 also has to stay above the orders of the
// boy's parts.
enum Sorting { TABLE = 60, TRAY = 62, PIECE_ORDER = 66, ARROW_ORDER = 64 };

std::string Art(const std::string& name) { return "art/dining/" + name + ".svg"; }
std::string Id(const char* name) {
    std::string id = name;
    std::erase(id, ' ');
    return id;
}

engine::SpriteRenderer& Picture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

void SetFood(FoodItem& item, const Food& food) {
    item.Name = food.name;
    item.fillVal = food.fillVal;
    item.purchasableByRewardVideo = food.byVideo;
    item.crunchy = food.crunchy;
    item.piece = Id(food.name) + "Piece";
}

// Each callback captures its Food by value, so it does not depend on the loop's reference when it
// runs later; the strings inside are literals and live as long as the program. The picture sits on
// a Look child, so visiblePart names the picture apart from the root that carries the collider.
void RegisterPieces(engine::ObjectTemplates& templates, const Meal& meal) {
    for (const Food& food : meal.menu)
        templates.Register(Id(food.name) + "Piece", [food](engine::GameObject& piece) {
            engine::GameObject& look = piece.CreateChild("Look");
            Picture(look, Art(std::string("piece_") + food.piece), PIECE, {0.5f, 0.5f}, PIECE_ORDER);
            piece.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
                box.center = {0.0f, 0.0f, NEAR};
                box.size = {PIECE, 0.2f};
            });
            piece.AddComponent<FoodItem>([&](FoodItem& f) {
                SetFood(f, food);
                f.isDragable = true;
                f.visiblePart = &look;
            });
        });
}

// These FoodItems are entries of the shop shelf only: they get no collider, picture or isDragable
// here, unlike the pieces from RegisterPieces. SceneItems is attached last, when the Foods shelf
// beneath it is complete.
engine::Ref<SceneItems> BuildMenu(engine::Scene& scene, const Meal& meal) {
    engine::GameObject& items = scene.CreateObject("SceneItems");
    engine::GameObject& foods = items.CreateChild("Foods");
    for (const Food& food : meal.menu) foods.CreateChild(Id(food.name)).AddComponent<FoodItem>([&](FoodItem& f) { SetFood(f, food); });
    foods.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = std::string("art/items/food_") + meal.menu.front().piece + ".svg";
        // The menu is browsed, never laid out: what is eaten lies on the tray.
        c.showcaseItem = false;
        c.InitType = ShowcaseType::LeaveAsIs;
        c.ExitType = ShowcaseType::LeaveAsIs;
    });
    return &items.AddComponent<SceneItems>();
}

void BuildTable(engine::Scene& scene) {
    engine::GameObject& table = scene.CreateObject("Table");
    table.transform.LocalPosition({0.0f, -3.6f, 0.0f});
    // The pivot is on the bottom edge, so the picture rises 2.3 from y -3.6 to -1.3. The band
    // below it begins at -3.5, an overlap of 0.1, so that no gap shows between them.
    Picture(table, Art("table"), {12.8f, 2.3f}, {0.5f, 0.0f}, TABLE);
    // The cloth goes on down on tall windows, still in front of him.
    SceneBackdrop::Band(scene, "TableFront", -3.5f, false, {1.0f, 0.7f, 0.7f, 1.0f}, TABLE);
    engine::GameObject& tray = scene.CreateObject("TrayPicture");
    tray.transform.LocalPosition({0.0f, TRAY_Y, 0.0f});
    Picture(tray, Art("tray"), TRAY_SIZE, {0.5f, 0.5f}, TRAY);
}

/// An arrow at one end of the tray, in the world beside it so that it stays there on every
/// window shape; `onClick` scrolls the tray.
WorldObject& Arrow(engine::GameObject& holder, const char* name, float x, bool pointsRight) {
    engine::GameObject& arrow = holder.CreateChild(name);
    arrow.transform.LocalPosition({x, TRAY_Y, 0.0f});
    // The art points left; a negative x scale mirrors it for the right end.
    if (pointsRight) arrow.transform.LocalScale({-1.0f, 1.0f, 1.0f});
    Picture(arrow, Art("arrow"), ARROW, {0.5f, 0.5f}, ARROW_ORDER);
    arrow.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.center = {0.0f, 0.0f, NEAR};
        box.size = {ARROW, 0.2f};
    });
    return arrow.AddComponent<WorldObject>();
}

// Slots and arrows come first because FoodManager takes them in its initialiser; the click
// handlers come last because they need the finished tray. Each handler checks its Ref on every
// click, so a click after the tray is gone does nothing.
FoodManager& BuildTray(engine::Scene& scene, const engine::Ref<SceneItems>& menu, Mouth& mouth, engine::GameObject& mouthBox) {
    engine::GameObject& holder = scene.CreateObject("Tray");
    std::vector<engine::Ref<engine::GameObject>> slots;
    for (const float x : SLOTS) {
        engine::GameObject& slot = holder.CreateChild("Slot");
        slot.transform.LocalPosition({x, TRAY_Y, 0.0f});
        slots.emplace_back(&slot);
    }
    WorldObject& left = Arrow(holder, "LeftArrow", -ARROW_X, false);
    WorldObject& right = Arrow(holder, "RightArrow", ARROW_X, true);
    FoodManager& tray = holder.AddComponent<FoodManager>([&](FoodManager& t) {
        t.edibileItems = menu;
        t.maxItemPositons = slots;
        t.leftBtn = &left.Host();
        t.rightBtn = &right.Host();
        t.mouth = &mouth;
        t.mouthTarget = &mouthBox;
    });
    const engine::Ref<FoodManager> ref(&tray);
    left.ActionOnClick.Subscribe(&tray, [ref] {
        if (FoodManager* t = ref.Get()) t->OnLeftBtnClick();
    });
    right.ActionOnClick.Subscribe(&tray, [ref] {
        if (FoodManager* t = ref.Get()) t->OnRightButtonClick();
    });
    return tray;
}

engine::AudioSource& Sound(engine::GameObject& object) {
    return object.AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
}

void Build(engine::Scene& scene, const Meal& meal) {
    RegisterPieces(engine::ObjectTemplates::For(scene.GetRuntime()), meal);
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = Art(std::string("dining_") + meal.time),
                                                                          .background = meal.background,
                                                                          .bands = {.top = meal.background},
                                                                          .feet = FEET,
                                                                          .boyScale = BOY_SCALE,
                                                                          .controller = "anim/boy_eating.json"});
    engine::GameObject& boy = *stage.boy.root;
    // His legs are under the table, and on a wide window below the screen: out of reach.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    engine::GameObject* bone = stage.boy.mouth.Get();
    if (!bone) engine::Log::Warning("eating", "the figure has no mouth: he eats nothing in this visit");
    // With no mouth bone, the mouth box and wind pipe hang from the boy's root, so the objects
    // wired up below still exist; EatingFace gets null pictures and skips them.
    engine::GameObject& at = bone ? *bone : boy;
    // EatingFace switches and scales the mouth pictures in every late update, so the figure's
    // BimblyMouth is turned off to leave them a single driver.
    if (auto* lipSync = boy.GetComponent<BimblyMouth>()) lipSync->Enabled(false);
    engine::GameObject& box = at.CreateChild("MouthBox");
    box.transform.LocalPosition({0.0f, -0.1f, 0.0f});
    // No sprite is set: the renderer gives the box a size, which the player reads through Bounds
    // to test whether the food is at his lips. The 0.9 by 0.6 is before the spot's scale of 1.5.
    engine::SpriteRenderer& area = box.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.size = {0.9f, 0.6f}; });
    engine::GameObject& windPipe = at.CreateChild("WindPipe");
    // Just inside his mouth: the shrinking piece ends there, never on his chin.
    windPipe.transform.LocalPosition({0.0f, -0.22f, 0.0f});
    Mouth& mouth = boy.AddComponent<Mouth>([&](Mouth& m) {
        m.lips = &box;
        m.windPipe = &windPipe;
    });
    EatingFace& face = boy.AddComponent<EatingFace>([&](EatingFace& f) {
        f.animator = stage.boy.animator;
        f.open = bone ? bone->FindChild("MouthOpen") : nullptr;
        f.closed = bone ? bone->FindChild("MouthClosed") : nullptr;
    });
    engine::AudioSource& bites = Sound(scene.CreateObject("Bites"));
    EatingScenePlayer& player = meal.addPlayer(boy);
    player.PlayerAnimator = stage.boy.animator;
    player.PlayerSounds = stage.voice;
    player.mouthTransform = &area;
    player.face = &face;
    player.biteSounds = &bites;
    player.crunchClip = engine::AudioClip::Load("sounds/meals/crunch.wav");
    player.munchClip = engine::AudioClip::Load("sounds/meals/munch.wav");
    player.gulpClip = engine::AudioClip::Load("sounds/meals/gulp.wav");
    player.yumClip = engine::AudioClip::Load("sounds/boy/yum.wav");
    player.fullClip = engine::AudioClip::Load("sounds/boy/full.wav");
    ActivitySceneKit::MuteWithScene(scene, {&bites});
    BuildTable(scene);
    BuildTray(scene, BuildMenu(scene, meal), mouth, box);
}

// Starts from a copy of BoyArt, so appending leaves the shared list alone. The names are put
// together as in RegisterPieces, BuildTable and Build; a picture or clip added there belongs here
// too.
std::vector<std::string> Preload(const Meal& meal) {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    assets.push_back(SceneBackdrop::BAND);
    for (const std::string& art : {std::string("dining_") + meal.time, std::string("table"), std::string("tray"), std::string("arrow")})
        assets.push_back(Art(art));
    for (const Food& food : meal.menu) assets.push_back(Art(std::string("piece_") + food.piece));
    for (const char* sound : {"sounds/meals/crunch.wav", "sounds/meals/munch.wav", "sounds/meals/gulp.wav", "sounds/boy/yum.wav",
                              "sounds/boy/full.wav", "sounds/ui/click.wav", "sounds/ui/dialog.wav"})
        assets.push_back(sound);
    return assets;
}

// The callback keeps a reference to the row, so the row must outlive the registration; MEALS has
// static storage and does. Preload is evaluated now, whereas Build waits until the callback runs.
void RegisterMeal(engine::SceneManager& scenes, const Meal& meal) {
    scenes.Register(meal.name, {[&meal](engine::Scene& scene) { Build(scene, meal); }, Preload(meal)});
}
}  // namespace

// The index is the row's place in MEALS, so reordering or inserting rows there must be matched in
// these four functions.
void RegisterBreakfast(engine::SceneManager& scenes) { RegisterMeal(scenes, MEALS[0]); }
void RegisterLunch(engine::SceneManager& scenes) { RegisterMeal(scenes, MEALS[1]); }
void RegisterSnacks(engine::SceneManager& scenes) { RegisterMeal(scenes, MEALS[2]); }
void RegisterDinner(engine::SceneManager& scenes) { RegisterMeal(scenes, MEALS[3]); }

}  // namespace EatingScene
