/*
 * Builds the bedroom scene and registers it with the list of assets it needs. The light's toggler
 * is the centre of it: a tap on the wall switch flips it, and its on and off events change the
 * switch picture and the darkness, play the click and tell the sleeper. The video offer and the
 * sleeper both get a reference to the same toggler, so there is one light state for the whole
 * room.
 */
#include "game/scenes/rooms/SleepScene.h"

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
#include "game/economy/unlocks/SleepWatchVideo.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/rooms/SleepingScenePlayer.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/TogglerObject.h"

namespace SleepScene {

namespace {
constexpr glm::vec3 SLEEPER_FEET{0.0f, -3.3f, 0.0f};
constexpr float SLEEPER_SCALE = 1.25f;
/// On the wall left of the bed, inside what a 4:3 window shows (x -4.8..4.8).
constexpr glm::vec3 SWITCH_AT{-3.9f, 0.3f, 0.0f};
constexpr glm::vec2 SWITCH_SIZE{0.9f, 1.28f};
/// World objects stand nearer the camera than the boy's parts, so a touch finds them first.
constexpr float SLEEP_NEAR = -1.0f;

// Higher orders are drawn in front. The blanket at 60 lies under the darkness at 90 and dims with
// the room; the switch at 95 lies over it and can still be seen at night. The Zzz picture takes
// DARKNESS + 1 = 91.
enum SleepSorting { BLANKET = 60, DARKNESS = 90, SWITCH = 95 };

// Turns a bare name into a path: "blanket" becomes "art/bedroom/blanket.svg". Build and Preload
// both use it, so the two agree on where a picture lies.
std::string BedroomArt(const std::string& name) { return "art/bedroom/" + name + ".svg"; }

// The pivot is the point of the picture that sits at the object's position, as a fraction of its
// size: {0.5, 0} is the middle of the bottom edge. The renderer is returned so that the light
// switch can change its sprite later.
engine::SpriteRenderer& SleepPicture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

void BuildBlanketAndZzz(engine::Scene& scene, const ActivitySceneKit::Stage& stage) {
    engine::GameObject& blanket = scene.CreateObject("Blanket");
    blanket.transform.LocalPosition({0.0f, -3.6f, 0.0f});
    // With its pivot on the bottom edge, the blanket reaches from y = -3.6 up to -3.6 + 3.0 =
    // -0.6, which covers his feet at -3.3.
    SleepPicture(blanket, BedroomArt("blanket"), {6.4f, 3.0f}, {0.5f, 0.0f}, BLANKET);
    // Under the blanket his legs are out of reach.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    // The Zzz hangs on the head and moves with it. Without a head the scene is built without the
    // Zzz.
    if (WorldObject* head = stage.boy.head.Get()) {
        // The sleeping clip lifts and grows it; it shows in the dark.
        engine::GameObject& zzz = head->Host().CreateChild("Zzz");
        SleepPicture(zzz, BedroomArt("zzz"), {0.9f, 0.9f}, {0.5f, 0.5f}, DARKNESS + 1);
        zzz.SetActive(false);
    }
}

/// The switch on the wall and what it does: the room goes dark or light, the switch clicks
/// and shows its state, and he is told.
TogglerObject& BuildLightSwitch(engine::Scene& scene) {
    engine::GameObject& darkness = scene.CreateObject("Darkness");
    // Centred on the origin, it spans x from -20 to 20 and y from -15 to 15, far past the -4.8 to
    // 4.8 that a 4:3 window shows, so wider screens are dark to the edges too.
    SleepPicture(darkness, BedroomArt("night_shade"), {40.0f, 30.0f}, {0.5f, 0.5f}, DARKNESS);
    darkness.SetActive(false);
    engine::GameObject& wall = scene.CreateObject("LightSwitch");
    wall.transform.LocalPosition(SWITCH_AT);
    engine::SpriteRenderer& look = SleepPicture(wall, BedroomArt("switch_on"), SWITCH_SIZE, {0.5f, 0.5f}, SWITCH);
    wall.AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) {
        box.center = {0.0f, 0.0f, SLEEP_NEAR};
        // The touch box is 0.3 larger than the picture both ways: 0.9 by 1.28 becomes 1.2 by 1.58,
        // a margin of 0.15 on each side for small fingers.
        box.size = {SWITCH_SIZE + glm::vec2(0.3f), 0.2f};
    });
    engine::AudioSource& click = wall.AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.PlayOnAwake(false);
        a.Clip(engine::AudioClip::Load("sounds/rooms/switch.wav"));
    });
    ActivitySceneKit::MuteWithScene(scene, {&click});
    // IsOn must match what was built above, the "switch_on" picture and the inactive darkness. To
    // start with the light off, all three have to change together.
    TogglerObject& toggler = wall.AddComponent<TogglerObject>([](TogglerObject& t) { t.IsOn = true; });
    // The handlers keep Refs and look them up at each call, so one whose object has gone skips its
    // step.
    const engine::Ref<TogglerObject> self(&toggler);
    toggler.ActionOnClick.Subscribe(&toggler, [self] {
        if (TogglerObject* t = self.Get()) t->Toggle();
    });
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const engine::Ref<engine::GameObject> darknessRef(&darkness);
    const engine::Ref<engine::AudioSource> clickRef(&click);
    // One function serves both events, so the picture, the darkness and the sound cannot drift
    // apart between on and off.
    auto apply = [lookRef, darknessRef, clickRef](bool on) {
        if (engine::SpriteRenderer* l = lookRef.Get()) l->sprite = BedroomArt(on ? "switch_on" : "switch_off");
        if (engine::GameObject* d = darknessRef.Get()) d->SetActive(!on);
        if (engine::AudioSource* c = clickRef.Get()) c->Play();
        // He is built after the switch, so he is looked up at the time of the call. He is told
        // last, when the room has already changed; the call carries no state, but Build gives him
        // the toggler.
        if (SleepingScenePlayer* boy = SleepingScenePlayer::Instance()) boy->OnStatusChange();
    };
    toggler.ToggleOn.Subscribe(&toggler, [apply] { apply(true); });
    toggler.ToggleOff.Subscribe(&toggler, [apply] { apply(false); });
    return toggler;
}

/// The video offer's button, on the screen's right edge, shown while it applies.
SleepWatchVideo& BuildWakeUpOffer(engine::Scene& scene, TogglerObject& light) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "SleepCanvas", 5);
    engine::Button& video = UiBuild::RoundButton(canvas, "WakeUpVideo", {1.0f, 0.5f}, 150, {-110, 0}, "art/ui/video.svg");
    SleepWatchVideo& offer = canvas.AddComponent<SleepWatchVideo>([&](SleepWatchVideo& o) {
        o.button = &video.Host();
        o.light = &light;
    });
    // Comes after the block that gives the offer its button and light, so the offer is complete
    // when it is first hidden.
    offer.Hide();
    const engine::Ref<SleepWatchVideo> offerRef(&offer);
    video.onClick.Subscribe(&offer, [offerRef] {
        if (SleepWatchVideo* o = offerRef.Get()) o->OnClick();
    });
    return offer;
}

void Build(engine::Scene& scene) {
    const glm::vec4 wall{0.79f, 0.76f, 0.94f, 1.0f};
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = BedroomArt("bedroom_night"),
                                                                          .background = wall,
                                                                          .bands = {.top = wall, .bottom = {0.71f, 0.58f, 0.84f, 1.0f}},
                                                                          .feet = SLEEPER_FEET,
                                                                          .boyScale = SLEEPER_SCALE,
                                                                          .controller = "anim/boy_sleeping.json"});
    BuildBlanketAndZzz(scene, stage);
    // The offer needs the toggler, and the sleeper needs both, which fixes the order of these
    // steps.
    TogglerObject& light = BuildLightSwitch(scene);
    SleepWatchVideo& offer = BuildWakeUpOffer(scene, light);
    stage.boy.root->AddComponent<SleepingScenePlayer>([&](SleepingScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.light = &light;
        p.sleepWatchVideo = &offer;
        p.snoreClip = engine::AudioClip::Load("sounds/boy/snore.wav");
        p.yawnClip = engine::AudioClip::Load("sounds/boy/yawn.wav");
    });
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    assets.push_back(SceneBackdrop::BAND);
    // Both switch pictures are listed, though the scene opens with "switch_on": the other is set
    // by name at the first toggle, while the scene is running.
    for (const char* art : {"bedroom_night", "blanket", "switch_on", "switch_off", "zzz", "night_shade"}) assets.push_back(BedroomArt(art));
    for (const char* other : {"art/ui/video.svg", "sounds/rooms/switch.wav", "sounds/boy/snore.wav", "sounds/boy/yawn.wav",
                              "sounds/ui/click.wav", "sounds/ui/dialog.wav"})
        assets.push_back(other);
    return assets;
}
}  // namespace

// The asset list is made here, at registration; Build is only handed over, and no scene object
// exists yet.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace SleepScene
