/*
 * Builds the bathroom in code and registers it with the scene manager. Build sets up the shared
 * stage with the boy first, then the tub, soap, shower and dial; builders hand back what later
 * steps refer to, so the shower must exist before the dial, and the boy's scene player is added
 * last. Play runs on overlapping contact areas: the boy and his bubbles carry static bodies, the
 * soap and the water cone dynamic ones, and these areas are triggers, so they report a contact
 * without pushing. Touches go through separate box colliders.
 */
#include "game/scenes/bathing/BathingScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/scenes/bathing/Foam.h"
#include "game/scenes/bathing/Shower.h"
#include "game/scenes/bathing/Soap.h"
#include "game/scenes/bathing/WaterController.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/ui/UiBuild.h"

namespace BathingScene {

namespace {
// He sits in the tub: his feet far below its rim, his chest and head above it.
constexpr glm::vec3 BATH_FEET{0.0f, -4.3f, 0.0f};
constexpr float BATH_BOY_SCALE = 1.5f;
// The tub picture stands on this point. It is 2.6 high, so its rim lies at -3.75 + 2.6 = -1.15,
// and the soap dish at -0.88 sits just above the rim. Moving or resizing the tub means moving the
// dish too.
constexpr glm::vec3 TUB_BOTTOM{0.0f, -3.75f, 0.0f};
constexpr glm::vec3 SOAP_DISH{-3.45f, -0.88f, 0.0f};
constexpr glm::vec3 SOAP_PRESENTED{-2.6f, 0.2f, 0.0f};
/// The shower's nozzle, hung on its hook.
constexpr glm::vec3 SHOWER_HOOK{2.85f, 0.35f, 0.0f};
constexpr glm::vec3 DIAL_AT{4.1f, -0.5f, 0.0f};
/// World objects stand nearer the camera than his parts, so a touch finds them first.
constexpr float BATH_NEAR = -1.0f;
/// The cone of water at rest (it stretches to STREAM_STRETCH times this while spraying).
constexpr glm::vec2 STREAM_SIZE{1.1f, 0.5f};
// A full stretch makes the 0.5 high cone 4.5 long. From the hook at 0.35 that would reach down to
// -4.15, below the bottom of the tub.
constexpr float STREAM_STRETCH = 9.0f;

// The water runs over him and his bubbles, into the tub: behind its front.
enum BathSorting { BUBBLE = 45, STREAM = 50, TUB = 60, DIAL = 62, SOAP = 70, SHOWER = 76 };

/// Where the bubbles sit on him, in his figure's units from his feet: over his hair, beside
/// his face, on his shoulders and chest, and at the water line.
const glm::vec2 BUBBLE_SPOTS[] = {
    {0.0f, 4.3f},    {-0.6f, 4.2f},  {0.6f, 4.2f},   {-1.05f, 3.9f}, {1.05f, 3.9f},  {-1.3f, 3.35f}, {1.3f, 3.35f},
    {-1.25f, 2.8f},  {1.25f, 2.8f},  {-0.75f, 2.5f}, {0.75f, 2.5f},  {-0.3f, 2.35f}, {0.3f, 2.35f},  {0.0f, 2.1f},
    {-0.95f, 2.15f}, {0.95f, 2.15f}, {-0.55f, 1.95f}, {0.55f, 1.95f}, {-1.35f, 2.0f}, {1.35f, 2.0f},
};

// "soap" becomes "art/bath/soap.svg"; Preload uses the same helper, so the names it lists match
// the ones the builders ask for.
std::string BathArt(const std::string& name) { return "art/bath/" + name + ".svg"; }

// The pivot is a share of the size and says which point of the picture lies on the object's
// origin: {0.5, 0} is the middle of the bottom edge, {0.5, 1} the middle of the top edge.
engine::SpriteRenderer& BathPicture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

void BathTouchable(engine::GameObject& object, glm::vec2 size, glm::vec2 pivot) {
    object.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& box) {
        // Shifts the box from the origin to the middle of the picture, so it must get the same
        // pivot as the picture. For the shower head, size {1, 1.9} and pivot {0.5, 0.02} give a
        // centre (0.5 - 0.02) * 1.9 = 0.912 above the origin.
        box.center = {(glm::vec2(0.5f) - pivot) * size, BATH_NEAR};
        box.size = {size, 0.2f};
    });
}

// Sounds stay silent until something plays them, unless playOnAwake is set; here only the lapping
// water sets it.
engine::AudioSource& BathSound(engine::GameObject& object, const std::string& clip, bool loop, float volume, bool playOnAwake = false) {
    return object.AddComponent<engine::AudioSource>([&](engine::AudioSource& a) {
        a.PlayOnAwake(playOnAwake);
        a.Clip(engine::AudioClip::Load(clip));
        a.Loop(loop);
        a.Volume(volume);
    });
}

/// A contact area moved by code: a dynamic body that gravity leaves alone, so it meets the
/// still areas (Box2D lets two bodies touch only when one of them is dynamic).
void MovingArea(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.gravityScale = 0.0f; });
}
void StillArea(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>([](engine::Rigidbody2D& b) { b.type = engine::BodyType2D::Static; });
}

struct BoyInTub {
    engine::Ref<engine::GameObject> chest;
};

/// His contact area, where the water bathes him, and the bubbles on him, hidden to begin with.
BoyInTub BuildBoyInTub(const ActivitySceneKit::Stage& stage) {
    engine::GameObject& root = *stage.boy.root;
    // His legs are under the water: neither seen nor touched.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get()) part->Host().SetActive(false);
    // A still body is enough for him, because the water cone that has to meet his area brings the
    // dynamic one. His box and body sit on the root, the same object that later gets the scene
    // player listening for these contacts.
    StillArea(root);
    root.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
        c.isTrigger = true;
        c.offset = {0.0f, 3.0f};
        c.size = {2.6f, 2.8f};
    });
    // The bubbles are children of his root, so they slide along with him, and the scene player
    // finds them there when it counts them: 20 spots give 20 bubbles.
    for (const glm::vec2 spot : BUBBLE_SPOTS) {
        engine::GameObject& bubble = root.CreateChild("Bubble");
        bubble.transform.LocalPosition({spot, 0.0f});
        engine::SpriteRenderer& look = BathPicture(bubble, BathArt("bubble"), {0.6f, 0.6f}, {0.5f, 0.5f}, BUBBLE);
        // Only the picture is switched off. The object and its contact area stay active, since the
        // soap has to be able to touch a hidden bubble to make it show.
        look.Enabled(false);
        StillArea(bubble);
        bubble.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
            c.isTrigger = true;
            // Half the picture's 0.6, so the area matches the drawn bubble.
            c.radius = 0.3f;
        });
        bubble.AddComponent<Foam>([&](Foam& f) { f.renderer = &look; });
    }
    engine::GameObject& chest = root.CreateChild("Chest");
    // A child of his root as well, so a hint aimed at the chest follows him when he slides through
    // the tub.
    chest.transform.LocalPosition({0.0f, 2.6f, 0.0f});
    return {&chest};
}

void BuildTub(engine::Scene& scene) {
    engine::GameObject& tub = scene.CreateObject("Tub");
    tub.transform.LocalPosition(TUB_BOTTOM);
    BathPicture(tub, BathArt("tub"), {9.0f, 2.6f}, {0.5f, 0.0f}, TUB);
}

// The soap's own object holds the behaviour and the sound, while the picture with its touch box
// and the contact area are separate children. The area can thus be switched off while the bar
// remains visible and touchable.
Soap& BuildSoap(engine::Scene& scene) {
    engine::GameObject& dish = scene.CreateObject("SoapDish");
    dish.transform.LocalPosition(SOAP_DISH);
    engine::GameObject& presented = scene.CreateObject("SoapActivePos");
    presented.transform.LocalPosition(SOAP_PRESENTED);
    presented.transform.LocalEulerAngles({0.0f, 0.0f, 12.0f});
    engine::GameObject& soap = scene.CreateObject("Soap");
    soap.transform.LocalPosition(SOAP_DISH);
    engine::GameObject& bar = soap.CreateChild("Bar");
    const glm::vec2 size{1.0f, 0.62f}, pivot{0.5f, 0.5f};
    BathPicture(bar, BathArt("soap"), size, pivot, SOAP);
    // The touch box is 1.3 times the picture, 1.3 by about 0.81, which makes the small bar easier
    // to catch. The pivot is the middle, so the extra margin is equal on opposite sides.
    BathTouchable(bar, size * 1.3f, pivot);
    engine::GameObject& area = soap.CreateChild("ContactArea");
    MovingArea(area);
    area.AddComponent<engine::CircleCollider2D>([](engine::CircleCollider2D& c) {
        c.isTrigger = true;
        c.radius = 0.45f;
    });
    // Starts inactive, so the soap lying on its dish makes no bubbles. The Soap component gets the
    // area as its collider.
    area.SetActive(false);
    engine::AudioSource& rub = BathSound(soap, "sounds/bath/soap.wav", true, 0.7f);
    return soap.AddComponent<Soap>([&](Soap& s) {
        s.visiblePart = &bar;
        s.fallback = &dish;
        s.activePos = &presented;
        s.collider = &area;
        s.soap = &rub;
        s.holdRotation = {0.0f, 0.0f, -15.0f};
        s.releaseRotation = {0.0f, 0.0f, 0.0f};
    });
}

Shower& BuildShower(engine::Scene& scene) {
    engine::GameObject& hook = scene.CreateObject("ShowerHook");
    hook.transform.LocalPosition(SHOWER_HOOK);
    engine::GameObject& shower = scene.CreateObject("Shower");
    shower.transform.LocalPosition(SHOWER_HOOK);
    engine::GameObject& head = shower.CreateChild("ShowerHead");
    // The origin lies 0.02 * 1.9 = 0.038 above the lower end of the picture, so the shower's
    // position is practically that of its nozzle, and the cone and the spray start there without
    // an offset.
    const glm::vec2 size{1.0f, 1.9f}, pivot{0.5f, 0.02f};
    BathPicture(head, BathArt("shower"), size, pivot, SHOWER);
    BathTouchable(head, size, pivot);
    engine::GameObject& cone = shower.CreateChild("Cone");
    // Hung from the middle of its top edge: stretching it in y makes the water grow downwards
    // while its upper end stays at the nozzle.
    engine::SpriteRenderer& stream = BathPicture(cone, BathArt("stream"), STREAM_SIZE, {0.5f, 1.0f}, STREAM);
    MovingArea(cone);
    // Its water reaches nothing until the shower is picked up.
    cone.AddComponent<engine::BoxCollider2D>([](engine::BoxCollider2D& c) {
            c.isTrigger = true;
            // Narrower than the picture, 0.88 against 1.1, so the outer edge of the drawn water
            // does not yet count as a contact.
            c.size = STREAM_SIZE * glm::vec2(0.8f, 1.0f);
            // The picture hangs down from the origin, so the box moves down by half its height,
            // 0.25, to cover it.
            c.offset = {0.0f, -STREAM_SIZE.y * 0.5f};
        })
        .Enabled(false);
    engine::GameObject& nozzle = shower.CreateChild("Spray");
    // Half a turn, so that the nozzle's own up direction points down, the way the water falls.
    nozzle.transform.LocalEulerAngles({0.0f, 0.0f, 180.0f});
    engine::ParticleSystem& spray = nozzle.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/shower.json"; });
    engine::AudioSource& water = BathSound(shower, "sounds/bath/shower.wav", true, 0.55f);
    return shower.AddComponent<Shower>([&](Shower& s) {
        s.isDragable = true;
        s.visiblePart = &head;
        s.fallback = &hook;
        s.showerTrigger = &cone;
        s.stream = &stream;
        s.ps = &spray;
        s.maxYSzie = STREAM_STRETCH;
        s.shower = &water;
    });
}

/// One stop of the dial's slider: its picture and, under it, its word.
engine::Text& DialStop(engine::GameObject& panel, const char* name, const char* icon, const char* phrase, float x) {
    // The picture belongs to the panel alone. The word below it, at the same x and 56 units lower,
    // is returned because the water controller keeps a reference to each of the three words.
    UiBuild::ArtElement(panel, name, BathArt(icon), {0.5f, 0.5f}, {76, 76}, {x, 14});
    engine::RectTransform& word = UiBuild::Element(panel, std::string(name) + "Word", {0.5f, 0.5f}, {150, 30}, {x, -42});
    return word.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = phrase;
        t.fontSize = 24.0f;
        t.color = {0.24f, 0.18f, 0.3f, 1.0f};
        t.bold = true;
    });
}

// The dial is a world object to be tapped, whereas the temperature panel lives on a canvas of its
// own; the controller added at the end ties the two together and links them to the shower.
void BuildDial(engine::Scene& scene, Shower& shower) {
    engine::GameObject& dial = scene.CreateObject("Dial");
    dial.transform.LocalPosition(DIAL_AT);
    const glm::vec2 size{1.15f, 1.15f}, pivot{0.5f, 0.5f};
    BathPicture(dial, BathArt("dial"), size, pivot, DIAL);
    BathTouchable(dial, size, pivot);
    engine::GameObject& needle = dial.CreateChild("Needle");
    // One step above the dial, so the needle is drawn over it yet still under the soap and the
    // shower. The low pivot lets it turn about a point 0.5 * 0.12 = 0.06 above its lower end.
    BathPicture(needle, BathArt("needle"), {0.16f, 0.5f}, {0.5f, 0.12f}, DIAL + 1);

    engine::GameObject& canvas = UiBuild::Canvas(scene, "DialCanvas", 4);
    engine::RectTransform& panel = UiBuild::Element(canvas, "TemperaturePanel", {0.5f, 0.5f}, {470, 240}, {260, -232});
    UiBuild::Picture(panel.Host(), {1.0f, 0.98f, 0.94f, 1.0f}, 40.0f).outlineWidth = 6.0f;
    engine::RectTransform& title = UiBuild::Element(panel.Host(), "Chosen", {0.5f, 1.0f}, {420, 44}, {0, -32});
    engine::LocalizedText& chosen = title.Host().AddComponent<engine::LocalizedText>([](engine::LocalizedText& t) {
        t.key = "Normal";
        t.fontSize = 34.0f;
        t.color = {0.24f, 0.18f, 0.3f, 1.0f};
        t.bold = true;
    });
    engine::Text& hot = DialStop(panel.Host(), "Hot", "temp_hot", "Hot", -150.0f);
    engine::Text& normal = DialStop(panel.Host(), "Normal", "temp_normal", "Normal", 0.0f);
    engine::Text& cold = DialStop(panel.Host(), "Cold", "temp_cold", "Cold", 150.0f);
    // The track under the three pictures; the knob sits at the chosen one.
    engine::RectTransform& track = UiBuild::Element(panel.Host(), "Track", {0.5f, 0.0f}, {380, 40}, {0, 32});
    UiBuild::Picture(track.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 22.0f, BathArt("temp_track"));
    engine::RectTransform& handleArea = UiBuild::Fill(track.Host(), "Handle Slide Area");
    handleArea.StretchWithMargins(20.0f, 0.0f, 20.0f, 0.0f);
    // The knob stretches over the track's height; its own size adds to it.
    engine::RectTransform& knob = UiBuild::Element(handleArea.Host(), "Handle", {0.5f, 0.5f}, {56, 16});
    UiBuild::Picture(knob.Host(), {1.0f, 1.0f, 1.0f, 1.0f}, 28.0f).outlineWidth = 5.0f;
    engine::Slider& slider = track.Host().AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.minValue = -1.0f;
        s.maxValue = 1.0f;
        // Whole numbers from -1 to 1 leave just three values, -1, 0 and 1, one for each
        // temperature, so the knob cannot rest between two stops.
        s.wholeNumbers = true;
        s.handleRect = &knob;
    });
    // The panel is hidden at the start, which is why the controller below goes on the dial and
    // only refers to the panel.
    panel.Host().SetActive(false);

    dial.AddComponent<WaterController>([&](WaterController& w) {
        w.needle = &needle;
        // A positive angle turns the needle counterclockwise, so hot leans to the left, the side
        // on which the Hot stop stands in the panel; cold is its mirror image.
        w.hotRotation = {0.0f, 0.0f, 60.0f};
        w.normalRotation = {0.0f, 0.0f, 0.0f};
        w.coldRotation = {0.0f, 0.0f, -60.0f};
        w.text = &chosen;
        w.slider = &slider;
        w.controller = &panel.Host();
        w.shower = &shower;
        w.hot = &hot;
        w.cold = &cold;
        w.normal = &normal;
    });
}

void Build(engine::Scene& scene) {
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = BathArt("bath_wall"),
                                                                          .background = {0.86f, 0.93f, 0.98f, 1.0f},
                                                                          // The wall's top row and the floor go on.
                                                                          .bands = {.top = {0.663f, 0.776f, 0.925f, 1.0f},
                                                                                    .bottom = {0.953f, 0.851f, 0.694f, 1.0f}},
                                                                          .feet = BATH_FEET,
                                                                          .boyScale = BATH_BOY_SCALE,
                                                                          .controller = "anim/boy_bathing.json"});
    const BoyInTub boy = BuildBoyInTub(stage);
    BuildTub(scene);
    Soap& soap = BuildSoap(scene);
    Shower& shower = BuildShower(scene);
    BuildDial(scene, shower);
    engine::GameObject& tubWater = scene.CreateObject("TubWater");
    // The one sound that starts with the scene: a quiet loop under everything else. The splash
    // beside it plays once each time the scene player starts it.
    engine::AudioSource& lapping = BathSound(tubWater, "sounds/bath/water.wav", true, 0.25f, true);
    engine::AudioSource& splash = BathSound(tubWater, "sounds/bath/splash.wav", false, 0.8f);
    // The soap and shower sources are read back from their components, so this has to come after
    // both builders. A new looping source should join this list.
    ActivitySceneKit::MuteWithScene(scene, {soap.soap.Get(), shower.shower.Get(), &lapping, &splash});
    // It has to sit on his root: the contact area is on that object, and the bubbles are counted
    // among its children. It is added last because it refers to the soap, the shower and the chest
    // made above.
    stage.boy.root->AddComponent<BathingScenePlayer>([&](BathingScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.soap = &soap;
        p.shower = &shower;
        p.helperTarget = boy.chest;
        p.splash = &splash;
        p.giggleClip = engine::AudioClip::Load("sounds/boy/giggle.wav");
        p.splashClip = engine::AudioClip::Load("sounds/bath/wheee.wav");
        p.shiverClip = engine::AudioClip::Load("sounds/bath/brrr.wav");
        p.hotClip = engine::AudioClip::Load("sounds/bath/phew.wav");
        p.cleanClip = engine::AudioClip::Load("sounds/bath/squeaky.wav");
    });
}

// Lists the pictures and sounds by path, beginning with the boy's own art. A picture or sound
// newly used in the builders above has to be added here too: pictures by bare name, sounds by full
// path.
std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    for (const char* art : {"bath_wall", "tub", "bubble", "soap", "shower", "stream", "dial", "needle", "temp_hot", "temp_normal",
                            "temp_cold", "temp_track", "drop"})
        assets.push_back(BathArt(art));
    for (const char* sound : {"sounds/bath/soap.wav", "sounds/bath/shower.wav", "sounds/bath/water.wav", "sounds/bath/wheee.wav",
                              "sounds/bath/brrr.wav", "sounds/bath/phew.wav", "sounds/bath/squeaky.wav", "sounds/bath/splash.wav", "sounds/boy/giggle.wav",
                              "sounds/ui/click.wav"})
        assets.push_back(sound);
    return assets;
}
}  // namespace

// Build is passed as a function to be run later, while Preload is called right here, so the list
// of paths is put together at registration.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace BathingScene
