/*
 * Registers two classrooms that share one builder and differ only in a Classroom record of art,
 * colours and lessons. Registration hands the scene manager a build callback and a list of art
 * paths. When the callback runs, Build sets the stage, adds the player, wires the light switch and
 * then fills the lesson shelf, which needs the player. A tap on the switch calls Toggle, and the
 * toggler's on and off events drive the room's light and the switch picture.
 */
#include "game/scenes/school/SchoolScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/LocalizedAsset.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/common/PerformedItem.h"
#include "game/scenes/common/PlayShelf.h"
#include "game/scenes/school/EnivromentSetter.h"
#include "game/scenes/school/SchoolScenePlayer.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/SpriteSwapper.h"
#include "game/world/TogglerObject.h"

namespace SchoolScene {

namespace {

constexpr glm::vec3 SCHOOL_FEET{0.0f, -1.05f, 0.0f};
/// Three whole lessons fill the activity.
constexpr int LESSONS_TO_FILL = 3;
/// In front of the boy, so a touch finds the switch first.
constexpr float SWITCH_NEAR = -1.0f;
constexpr const char* SWITCH_ON = "art/school/switch_on.svg";
constexpr const char* SWITCH_OFF = "art/school/switch_off.svg";
constexpr const char* LAMP = "art/school/lamp.svg";
constexpr const char* GLOW = "art/furniture/lamp_glow.svg";

// What tells one classroom from another. Build and Preload take everything specific to a room from
// here, so a further room needs a new record and its own register function.
struct Classroom {
    const char* name;
    const char* backdrop;
    glm::vec4 background, top, bottom;
    /// The lessons' ids, in shelf order: their animations and their voiced clips
    /// ("sounds/school/<id>_<language>.flac").
    std::vector<std::string> lessons;
    const char* icon;
};

const Classroom& Rhyme() {
    // Made on the first call and kept for the rest of the program, so the reference handed out
    // stays valid.
    static const Classroom room{RHYME,
                                "art/school/rhyme_room.svg",
                                {0.87f, 0.95f, 0.89f, 1.0f},
                                {0.62f, 0.84f, 0.69f, 1.0f},
                                {0.91f, 0.79f, 0.63f, 1.0f},
                                {"TwinkleStar", "HumptyDumpty", "HickoryDock"},
                                "art/items/lesson_twinkle.svg"};
    return room;
}

const Classroom& Acting() {
    static const Classroom room{ACTING,
                                "art/school/acting_room.svg",
                                {0.95f, 0.88f, 1.0f, 1.0f},
                                {0.79f, 0.65f, 0.91f, 1.0f},
                                {0.86f, 0.78f, 0.94f, 1.0f},
                                {"LionAct", "RobotAct", "HeroAct"},
                                "art/items/lesson_lion.svg"};
    return room;
}

engine::SpriteRenderer& Picture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.sortingOrder = order;
    });
}

/// The lamp over the room with its glow, and the switch on the wall that the child taps.
void BuildLight(engine::Scene& scene) {
    engine::GameObject& lamp = scene.CreateObject("Lamp");
    lamp.transform.LocalPosition({-3.3f, 2.75f, 0.0f});
    engine::SpriteRenderer& shade = Picture(lamp, LAMP, {1.2f, 1.6f}, 3);
    // The glow hangs under its own object, apart from the lamp, because the setter switches this
    // whole object: in the dark the glow goes while the shade stays, tinted grey.
    engine::GameObject& lights = scene.CreateObject("Lights");
    engine::GameObject& glow = lights.CreateChild("Glow");
    glow.transform.LocalPosition({-3.3f, 1.6f, 0.0f});
    Picture(glow, GLOW, {3.0f, 3.0f}, 2);
    EnivromentSetter& setter = scene.CreateObject("Environment").AddComponent<EnivromentSetter>([&](EnivromentSetter& e) {
        e.graphicElement = &shade;
        e.lights = &lights;
    });

    engine::GameObject& wall = scene.CreateObject("LightSwitch");
    wall.transform.LocalPosition({3.75f, 0.3f, 0.0f});
    engine::SpriteRenderer& plate = Picture(wall, SWITCH_ON, {0.8f, 1.1f}, 4);
    wall.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        // Only the touch box moves forward in depth; the plate stays at 0. With the wall at x 3.75
        // the box spans 3.15 to 4.35, which is 0.2 past the plate on each side.
        box.center = {0.0f, 0.0f, SWITCH_NEAR};
        // A bigger target than the plate: small fingers miss.
        box.size = {1.2f, 1.5f, 0.2f};
    });
    SpriteSwapper& swapper = wall.AddComponent<SpriteSwapper>([&](SpriteSwapper& s) {
        s.enabledSprite = SWITCH_ON;
        s.disabledSprite = SWITCH_OFF;
        s.image = &plate;
        // Must agree with the toggler's starting IsOn: both events below only tell the swapper to
        // flip, not which picture to show, so a mismatch at the start would last.
        s.isEnabled = true;
    });
    TogglerObject& toggler = wall.AddComponent<TogglerObject>([](TogglerObject& t) { t.IsOn = true; });
    // The handlers hold Refs and test them on each call, rather than keeping plain references to
    // components that may be gone by then.
    const engine::Ref<TogglerObject> self(&toggler);
    const engine::Ref<EnivromentSetter> room(&setter);
    const engine::Ref<SpriteSwapper> picture(&swapper);
    toggler.ActionOnClick.Subscribe(&toggler, [self] {
        if (TogglerObject* t = self.Get()) t->Toggle();
    });
    toggler.ToggleOn.Subscribe(&toggler, [room, picture] {
        if (EnivromentSetter* e = room.Get()) e->OnToggleOn();
        if (SpriteSwapper* s = picture.Get()) s->Toggle();
    });
    toggler.ToggleOff.Subscribe(&toggler, [room, picture] {
        if (EnivromentSetter* e = room.Get()) e->OnToggleOff();
        if (SpriteSwapper* s = picture.Get()) s->Toggle();
    });
}

void Build(engine::Scene& scene, const Classroom& room) {
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = room.backdrop,
                                                                          .background = room.background,
                                                                          .bands = {.top = room.top, .bottom = room.bottom},
                                                                          .feet = SCHOOL_FEET,
                                                                          .controller = "anim/boy_school.json"});
    SchoolScenePlayer& player = stage.boy.root->AddComponent<SchoolScenePlayer>([&](SchoolScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.ActivitiesToComplete = LESSONS_TO_FILL;
    });
    BuildLight(scene);
    const engine::Assets& assets = scene.GetRuntime().GetAssets();
    // The group name is built from the scene name, giving "RhymeSchoolLessons" or
    // "ActingSchoolLessons", so the two rooms' groups stay apart.
    PlayShelf::Build<PerformedItem>(scene, {.shelf = "Lessons", .icon = room.icon, .group = std::string(room.name) + "Lessons"}, room.lessons, player,
                                    [&](PerformedItem& lesson, std::size_t i) {
                                        // The index i picks the id from room.lessons: 0 in the
                                        // rhyme room asks for "sounds/school/TwinkleStar" with
                                        // ".flac", and LocalizedAsset supplies the path for the
                                        // language.
                                        const std::string spoken = engine::LocalizedAsset(assets, "sounds/school/" + room.lessons[i], ".flac");
                                        lesson.sound = engine::AudioClip::Load(spoken);
                                    });
}

std::vector<std::string> Preload(const Classroom& room) {
    // Starts from the boy's art and adds what this room's backdrop and light use. Both switch
    // pictures are listed, though the off one appears only after a tap.
    std::vector<std::string> list = ActivitySceneKit::BoyArt();
    for (const char* art : {room.backdrop, SWITCH_ON, SWITCH_OFF, LAMP, GLOW, SceneBackdrop::BAND}) list.push_back(art);
    return list;
}

}  // namespace

void RegisterRhyme(engine::SceneManager& scenes) {
    // The art list is worked out now, at registration, while the objects are made only when the
    // callback runs. The callback captures nothing and fetches the room through Rhyme() again.
    scenes.Register(RHYME, {[](engine::Scene& scene) { Build(scene, Rhyme()); }, Preload(Rhyme())});
}

void RegisterActing(engine::SceneManager& scenes) {
    scenes.Register(ACTING, {[](engine::Scene& scene) { Build(scene, Acting()); }, Preload(Acting())});
}

}  // namespace SchoolScene
