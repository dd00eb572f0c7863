/*
 * Builds the wardrobe scene and registers it with the list of assets it needs. Build sets the
 * stage first, since the garment layers, the bottle and the player component all attach to the boy
 * it returns. Two clothing shelves and a perfume shelf then go under one SceneItems object. The
 * player component comes last, because it is given the perfume collection, the puff sound and the
 * particles made before it.
 */
#include "game/scenes/rooms/DressingScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/BimblyClothes.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/SceneItems.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/rooms/DressingScenePlayer.h"
#include "game/scenes/rooms/Garment.h"
#include "game/scenes/rooms/PerfumeSpray.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace DressingScene {

namespace {
/// Above the shop's panel, which covers the lower half of the screen.
constexpr glm::vec3 DRESSED_FEET{0.0f, -1.5f, 0.0f};
constexpr float DRESSED_SCALE = 1.0f;

// Makes the shelf for one slot: every catalogue garment of that slot becomes a child item, and the
// first match becomes the default. A slot with no garments leaves the default null.
BaseItemCollection& Wardrobe(engine::GameObject& items, engine::GameObject& boy, BimblyClothes::Slot slot, const char* icon) {
    engine::GameObject& shelf = items.CreateChild(BimblyClothes::GroupOf(slot));
    Garment* first = nullptr;
    for (const BimblyClothes::Garment& garment : BimblyClothes::All()) {
        if (garment.slot != slot) continue;
        Garment& item = shelf.CreateChild(garment.id).AddComponent<Garment>([&](Garment& g) {
            g.Name = garment.id;
            // The layers are put on the boy once, while the scene is built. Showing or hiding a
            // garment later just switches these objects on or off.
            g.layers = BimblyClothes::AddLayers(boy, garment);
        });
        if (!first) first = &item;
    }
    return shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = icon;
        c.IAPGroupName = BimblyClothes::GroupOf(slot);
        c.defaultItem = first;
        c.opensOnSelected = true;
    });
}

/// The bottle in his right hand, seen only while he sprays, and the puff of scent.
BaseItemCollection& Perfume(engine::GameObject& items, const ActivitySceneKit::Stage& stage, engine::AudioSource*& puff,
                            engine::ParticleSystem*& scent) {
    // The bottle hangs on the right arm's object and so moves with it. If the arm reference is
    // empty, the boy's root takes its place.
    WorldObject* arm = stage.boy.rightArm.Get();
    engine::GameObject& hand = arm ? arm->Host() : *stage.boy.root;
    engine::GameObject& bottle = hand.CreateChild("PerfumeBottle");
    bottle.transform.LocalPosition({0.05f, 0.1f, 0.0f});
    bottle.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/items/perfume.svg";
        s.size = {0.5f, 0.62f};
        s.sortingOrder = 17;
    });
    scent = &bottle.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/sparkle.json"; });
    puff = &bottle.AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
        a.PlayOnAwake(false);
        a.Clip(engine::AudioClip::Load("sounds/rooms/spray.wav"));
    });
    // The bottle starts out of sight. The shelf item below refers to it as its visiblePart, while
    // the sound and the particles sit on the bottle itself and go back to the caller through puff
    // and scent.
    bottle.SetActive(false);
    engine::GameObject& shelf = items.CreateChild("Perfumes");
    PerfumeSpray& spray = shelf.CreateChild("Perfume").AddComponent<PerfumeSpray>([&](PerfumeSpray& p) {
        p.Name = "Perfume";
        p.visiblePart = &bottle;
    });
    return shelf.AddComponent<BaseItemCollection>([&](BaseItemCollection& c) {
        c.icon = "art/items/perfume.svg";
        c.defaultItem = &spray;
        c.interactionType = InteractionType::Play;
        c.showcaseItem = false;
        // The clothing shelves leave both of these at their defaults. HideAll at either end suits
        // a bottle that is in view only during a spray.
        c.InitType = ShowcaseType::HideAll;
        c.ExitType = ShowcaseType::HideAll;
    });
}

void Build(engine::Scene& scene) {
    const glm::vec4 wall{1.0f, 0.89f, 0.93f, 1.0f};
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = "art/wardrobe/wardrobe.svg",
                                                                          .background = wall,
                                                                          .bands = {.top = wall, .bottom = {0.85f, 0.65f, 0.88f, 1.0f}},
                                                                          .feet = DRESSED_FEET,
                                                                          .boyScale = DRESSED_SCALE,
                                                                          .controller = "anim/boy_dressing.json"});
    engine::GameObject& boy = *stage.boy.root;
    // His legs stand behind the shop's panel: out of reach.
    for (const engine::Ref<WorldObject>& leg : {stage.boy.leftLeg, stage.boy.rightLeg})
        if (WorldObject* part = leg.Get())
            if (auto* box = part->Host().GetComponent<engine::BoxCollider>()) box->Enabled(false);
    // Perfume fills these two by reference; they are used again below, for muting and for the
    // player.
    engine::AudioSource* puff = nullptr;
    engine::ParticleSystem* scent = nullptr;
    engine::GameObject& items = scene.CreateObject("SceneItems");
    // This shelf is kept by name because SceneItems takes it as the default collection.
    BaseItemCollection& shirts = Wardrobe(items, boy, BimblyClothes::Slot::Shirt, "art/clothes/striped_shirt.svg");
    Wardrobe(items, boy, BimblyClothes::Slot::Hat, "art/clothes/cap.svg");
    BaseItemCollection& perfume = Perfume(items, stage, puff, scent);
    items.AddComponent<SceneItems>([&](SceneItems& s) { s.defaultItemCollection = &shirts; });
    ActivitySceneKit::MuteWithScene(scene, {puff});
    // The player keeps these components as Refs and looks each one up before use, so it copes with
    // one that is empty.
    boy.AddComponent<DressingScenePlayer>([&](DressingScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.sprayCollection = &perfume;
        p.sprayPuff = puff;
        p.scent = scent;
        p.twirlClip = engine::AudioClip::Load("sounds/boy/tada.wav");
    });
}

std::vector<std::string> Preload() {
    std::vector<std::string> assets = ActivitySceneKit::BoyArt();
    assets.push_back(SceneBackdrop::BAND);
    assets.push_back("art/wardrobe/wardrobe.svg");
    for (const BimblyClothes::Garment& garment : BimblyClothes::All()) {
        assets.push_back(BimblyClothes::Art(garment));
        // A shirt needs a second picture for its sleeve, named by the same function with a suffix.
        // A shirt whose art name is empty adds none.
        if (garment.slot == BimblyClothes::Slot::Shirt && *garment.art) assets.push_back(BimblyClothes::Art(garment, "_sleeve"));
    }
    for (const char* other : {"art/items/perfume.svg", "art/ui/sparkle.svg", "sounds/rooms/spray.wav", "sounds/boy/tada.wav",
                              "sounds/ui/click.wav", "sounds/ui/dialog.wav"})
        assets.push_back(other);
    return assets;
}
}  // namespace

// Build is passed as a function, but Preload() runs right here, so the asset list is fixed at
// registration and not each time the scene is built.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace DressingScene
