/*
 * Builds the gym in code: the stage, one spot per machine with its own figure of Bimbly, the speed
 * control, the player and the shop shelf. All spots share one place on the floor and only one is
 * meant to be active, so changing machines means switching spots. The MACHINES table drives the
 * spots, the shelf and the sounds to preload. Build makes the stage first, because its spot and
 * figure become the first machine, and the slider before the player that refers to it.
 */
#include "game/scenes/exercise/GymScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/exercise/GymEquipment.h"
#include "game/scenes/exercise/GymMachine.h"
#include "game/scenes/exercise/GymScenePlayer.h"
#include "game/scenes/exercise/GymSlider.h"
#include "game/ui/UiBuild.h"

namespace GymScene {

namespace {
/// The machines stand on the mat in the middle of the floor.
constexpr glm::vec3 GYM_FLOOR{0.0f, -2.75f, 0.0f};
constexpr float GYM_BOY_SCALE = 1.1f;

// Behind him, his parts (5..27), in front of him.
enum GymSorting { GYM_BEHIND = -5, GYM_WHEEL = 3, GYM_FRONT = 40, GYM_ROLLER = 41 };

// GymArt("roller") gives "art/gym/roller.svg".
std::string GymArt(const std::string& name) { return "art/gym/" + name + ".svg"; }

// The pivot decides how a part sits on its point: {0.5, 0} stands on it, {0.5, 0.5} is centred on
// it, which a wheel needs to turn in place.
void GymPicture(engine::GameObject& parent, const char* name, const std::string& art, glm::vec2 size, glm::vec2 pivot, glm::vec2 at,
                int order) {
    engine::GameObject& part = parent.CreateChild(name);
    part.transform.LocalPosition({at, 0.0f});
    part.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = art;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

/// One machine: its pictures and his figure on it, `rise` above the floor.
struct Machine {
    // Also names the spot, the shelf object and the shop item.
    const char* name;  // the catalogue id with spaces
    // Animation controller of the figure on this machine.
    const char* controller;
    // Looped while the machine is in use, with the speed as its volume.
    const char* sound;
    // How far his figure is lifted; the machine's own parts stay down.
    float rise;
    // Adds the pictures to an object at floor level.
    void (*build)(engine::GameObject& machine);
};

// He runs between the console behind him and the deck in front. The rollers sort one above the
// deck and sit at y 0.4, half its height of 0.8, and at x 1.9 to either side, inside its half
// width of 2.2.
void BuildTreadmill(engine::GameObject& machine) {
    GymPicture(machine, "Console", GymArt("treadmill_back"), {4.2f, 2.3f}, {0.5f, 0.0f}, {0.0f, 0.0f}, GYM_BEHIND);
    GymPicture(machine, "Deck", GymArt("treadmill_deck"), {4.4f, 0.8f}, {0.5f, 0.0f}, {0.0f, 0.0f}, GYM_FRONT);
    GymPicture(machine, "RollerLeft", GymArt("roller"), {0.5f, 0.5f}, {0.5f, 0.5f}, {-1.9f, 0.4f}, GYM_ROLLER);
    GymPicture(machine, "RollerRight", GymArt("roller"), {0.5f, 0.5f}, {0.5f, 0.5f}, {1.9f, 0.4f}, GYM_ROLLER);
}

void BuildBike(engine::GameObject& machine) {
    GymPicture(machine, "Frame", GymArt("bike"), {3.0f, 2.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, GYM_BEHIND);
    // Order 3 puts the wheel over the frame at -5 but still behind his parts, which begin at 5.
    GymPicture(machine, "Flywheel", GymArt("flywheel"), {1.3f, 1.3f}, {0.5f, 0.5f}, {0.0f, 0.85f}, GYM_WHEEL);
    GymPicture(machine, "Bars", GymArt("bike_bars"), {2.2f, 0.9f}, {0.5f, 0.5f}, {0.0f, 1.75f}, GYM_FRONT);
}

void BuildWeights(engine::GameObject& machine) {
    // Only the rack stands on the floor; the dumbbells belong to his arms and are added by
    // HoldDumbbells.
    GymPicture(machine, "Rack", GymArt("weights_rack"), {4.6f, 2.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, GYM_BEHIND);
}

// The order of the rows matters. Row 0 is the machine he starts on and lends its controller to the
// stage's figure, and BuildShelf matches each row to the spot with the same index.
const Machine MACHINES[] = {
    {"Treadmill", "anim/boy_treadmill.json", "sounds/gym/treadmill.wav", 0.5f, &BuildTreadmill},
    {"Exercise Bike", "anim/boy_bike.json", "sounds/gym/bike.wav", 0.55f, &BuildBike},
    {"Dumbbells", "anim/boy_weights.json", "sounds/gym/weights.wav", 0.0f, &BuildWeights},
};

/// A dumbbell in each of his hands.
void HoldDumbbells(const BimblyFigure::Parts& boy) {
    // As children of the arms the dumbbells follow every swing. The x offset is mirrored, 0.1 on
    // the left and -0.1 on the right.
    for (const auto& [arm, x] : {std::pair{boy.leftArm, 0.1f}, std::pair{boy.rightArm, -0.1f}})
        if (WorldObject* part = arm.Get())
            GymPicture(part->Host(), "Dumbbell", GymArt("dumbbell"), {0.8f, 0.4f}, {0.5f, 0.5f}, {x, -1.12f}, GYM_FRONT);
}

/// Dresses `spot` (at the floor) as the machine: his figure rises onto it, the machine's parts
/// go under his figure, where the figure's clips turn them.
void Equip(engine::GameObject& spot, const BimblyFigure::Parts& boy, const Machine& machine) {
    engine::GameObject& root = *boy.root;
    // His legs are on the machine, behind its deck or bars and under the shop: out of reach.
    for (const engine::Ref<WorldObject>& leg : {boy.leftLeg, boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    root.transform.LocalPosition({0.0f, machine.rise, 0.0f});
    engine::GameObject& parts = root.CreateChild("Machine");
    // The parts hang under the lifted root, so the lift is taken off again: the bike's 0.55 up and
    // 0.55 down leave it on the floor.
    parts.transform.LocalPosition({0.0f, -machine.rise, 0.0f});
    machine.build(parts);
    // The build function gets only the parts object, not his arms, so the machine with dumbbells
    // is recognised by its function.
    if (machine.build == &BuildWeights) HoldDumbbells(boy);
    // This must sit on the spot itself, since the spot is what PlayEquipment receives and asks for
    // its GymEquipment.
    spot.AddComponent<GymEquipment>([&](GymEquipment& e) { e.sound = engine::AudioClip::Load(machine.sound); });
}

/// Every machine stands at the same spot; all but the first are switched off.
std::vector<engine::Ref<engine::GameObject>> BuildMachines(engine::Scene& scene, const ActivitySceneKit::Stage& stage) {
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const Machine& machine : MACHINES) {
        const bool first = made.empty();
        // The first machine takes over the spot the stage has already made; the others get a new
        // object, such as "Exercise BikeSpot".
        engine::GameObject& spot = first ? *stage.spot : scene.CreateObject(std::string(machine.name) + "Spot");
        if (!first) {
            // Same place and scale as Build hands to the stage, so he does not jump or change size
            // when the machine changes.
            spot.transform.LocalPosition(GYM_FLOOR);
            spot.transform.LocalScale(glm::vec3(GYM_BOY_SCALE));
        }
        const BimblyFigure::Parts boy = first ? stage.boy : BimblyFigure::Build(spot, {.chair = "", .controller = machine.controller});
        Equip(spot, boy, machine);
        // PlayEquipment switches the spot on when its machine is picked.
        if (!first) spot.SetActive(false);
        made.emplace_back(&spot);
    }
    return made;
}

// Expects the spots in the order of MACHINES, as BuildMachines returns them, and no more of them
// than the table has rows.
void BuildShelf(engine::Scene& scene, const std::vector<engine::Ref<engine::GameObject>>& machines) {
    engine::GameObject& items = scene.CreateObject("SceneItems");
    engine::GameObject& shelf = items.CreateChild("Machines");
    WorldObject* first = nullptr;
    for (std::size_t i = 0; i < machines.size(); ++i) {
        GymMachine& item = shelf.CreateChild(MACHINES[i].name).AddComponent<GymMachine>([&](GymMachine& m) {
            m.Name = MACHINES[i].name;
            // GymMachine passes this spot to the player when the item is selected.
            m.equipment = machines[i];
        });
        if (!first) first = &item;
    }
    shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = "art/items/gym_treadmill.svg";
        // The treadmill, which is also the machine Build puts him on.
        c.defaultItem = first;
        // The machines stand in the room; browsing does not move him from one to another.
        c.showcaseItem = false;
        c.InitType = ShowcaseType::LeaveAsIs;
        c.ExitType = ShowcaseType::LeaveAsIs;
        c.interactionType = InteractionType::Play;
    });
    SceneItems& all = items.AddComponent<SceneItems>();
    all.defaultItemCollection = shelf.GetComponent<BaseItemCollection>();
}

engine::Button& SpeedButton(engine::GameObject& panel, const char* name, const char* icon, float y) {
    return UiBuild::RoundButton(panel, name, {0.5f, 0.5f}, 84.0f, {0.0f, y}, GymArt(icon));
}

/// The speed control at the right edge: plus on top, the tall slider, minus below.
GymSlider& BuildSpeedControl(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "SpeedCanvas", 4);
    engine::RectTransform& panel = UiBuild::Element(canvas, "SpeedControl", {1.0f, 0.5f}, {140, 420}, {-110, -70});
    UiBuild::Picture(panel.Host(), {1.0f, 0.98f, 0.94f, 0.95f}, 50.0f).outlineWidth = 6.0f;
    engine::Button& faster = SpeedButton(panel.Host(), "Faster", "faster", 150.0f);
    engine::Button& slower = SpeedButton(panel.Host(), "Slower", "slower", -150.0f);
    engine::RectTransform& track = UiBuild::Element(panel.Host(), "Track", {0.5f, 0.5f}, {56, 180});
    UiBuild::Picture(track.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 28.0f, GymArt("speed_track"));
    // A marker 14 units below the upper end of the track, handed to the GymSlider as its maxVal.
    engine::RectTransform& top = UiBuild::Element(track.Host(), "Top", {0.5f, 1.0f}, {10, 10}, {0, -14});
    engine::RectTransform& handleArea = UiBuild::Fill(track.Host(), "Handle Slide Area");
    // The knob is 44 high, so a margin of 24 at each end, a little over half of that, keeps it
    // within the track.
    handleArea.StretchWithMargins(0.0f, 24.0f, 0.0f, 24.0f);
    engine::RectTransform& knob = UiBuild::Element(handleArea.Host(), "Handle", {0.5f, 0.5f}, {28, 44});
    UiBuild::Picture(knob.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 22.0f).outlineWidth = 5.0f;
    engine::Slider& slider = track.Host().AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.direction = engine::Slider::Direction::BottomToTop;
        s.handleRect = &knob;
    });
    // The control sits on the canvas, one level above the panel it is given, so switching the
    // panel off leaves the control itself active.
    GymSlider& control = canvas.AddComponent<GymSlider>([&](GymSlider& g) {
        g.slider = &slider;
        g.canvas = &panel.Host();
        g.maxVal = &top;
    });
    // The handlers look the control up through a Ref at each click and do nothing once it is gone.
    const engine::Ref<GymSlider> ref(&control);
    faster.onClick.Subscribe(&control, [ref] {
        if (GymSlider* g = ref.Get()) g->IncreaseSpeed(true);
    });
    slower.onClick.Subscribe(&control, [ref] {
        if (GymSlider* g = ref.Get()) g->IncreaseSpeed(false);
    });
    return control;
}

void Build(engine::Scene& scene) {
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = GymArt("gym"),
                                                                          .background = {1.0f, 0.92f, 0.8f, 1.0f},
                                                                          .bands = {.top = {1.0f, 0.722f, 0.42f, 1.0f},
                                                                                    .bottom = {0.914f, 0.718f, 0.486f, 1.0f}},
                                                                          .feet = GYM_FLOOR,
                                                                          .boyScale = GYM_BOY_SCALE,
                                                                          .controller = MACHINES[0].controller});
    const std::vector<engine::Ref<engine::GameObject>> machines = BuildMachines(scene, stage);
    GymSlider& slider = BuildSpeedControl(scene);
    engine::GameObject& gym = scene.CreateObject("Gym");
    // Starts silent: the volume follows the speed, which is 0 until the slider is moved.
    engine::AudioSource& machineSound = gym.AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.PlayOnAwake(false);
        a.Loop(true);
        a.Volume(0.0f);
    });
    ActivitySceneKit::MuteWithScene(scene, {&machineSound});
    GymScenePlayer& player = gym.AddComponent<GymScenePlayer>([&](GymScenePlayer& p) {
        p.PlayerSounds = &machineSound;
        p.Slider = &slider;
    });
    // Needs the sound source and the slider set above: it hides the slider, loads the machine's
    // sound and picks the animator that the speed is written to.
    player.PlayEquipment(*machines.front());
    BuildShelf(scene, machines);
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    for (const char* art : {"gym", "treadmill_back", "treadmill_deck", "roller", "bike", "flywheel", "bike_bars", "weights_rack", "dumbbell",
                            "faster", "slower", "speed_track"})
        assets.push_back(GymArt(art));
    // Sounds come from the table, so a new row is covered by itself. Pictures are named inside the
    // build functions, so those of a new machine have to be added to the list above.
    for (const Machine& machine : MACHINES) assets.emplace_back(machine.sound);
    for (const char* sound : {"sounds/ui/click.wav", "sounds/ui/dialog.wav"}) assets.emplace_back(sound);
    return assets;
}
}  // namespace

// Build is handed over to be called later, while Preload runs right here, once, at registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace GymScene
