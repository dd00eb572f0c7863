/*
 * Builds the music room from the music data: the instruments in the boy's hands, a hidden keyboard
 * panel for each, the mode switch, the player and the shop shelf. An instrument's id ties these
 * together, naming its held picture and its panel and going to the shelf as the item's id. The
 * panels and the switch are made before the player, which takes a pointer to the switch, and the
 * shelf comes last because it needs the player. Keys and note sounds are made from the same list
 * of notes, so a key's index finds its sound.
 */
#include "game/scenes/music/MusicScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/common/ActivitySceneKit.h"
#include "game/scenes/common/PlayShelf.h"
#include "game/scenes/music/InstrumentKey.h"
#include "game/scenes/music/MusicBook.h"
#include "game/scenes/music/MusicInstrumet.h"
#include "game/scenes/music/MusicalScenePlayer.h"
#include "game/scenes/music/NoteToggler.h"
#include "game/scenes/music/PlayInstrument.h"
#include "game/ui/UiBuild.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/flow/SceneBackdrop.h"
#include "game/world/SpriteSwapper.h"

namespace MusicScene {

namespace {

constexpr glm::vec3 MUSIC_FEET{0.0f, -1.05f, 0.0f};
constexpr float MUSIC_BOY_SCALE = 1.0f;
/// Under the shared buttons and the showcase.
constexpr int MUSIC_CANVAS_ORDER = 5;
constexpr const char* SONG_ICON = "art/music/mode_song.svg";
constexpr const char* KEYS_ICON = "art/music/mode_keys.svg";

/// Where each instrument sits in his hands, in his body's units (his feet at 0), and how big.
struct Held {
    // The place is relative to the body, and the turn is in degrees about the z axis.
    glm::vec2 at, size;
    float turn;
    /// In front of his head (the trumpet at his lips), else between his body and his arms.
    bool overHead;
};
// The panel name also chooses the key shape, the colours and the gap between keys. A name unknown
// to these functions is held like the drum but gets piano-shaped keys in rainbow colours, so a new
// kind of panel needs a case in HeldPlace, StyleOf, KeyColour and BuildKeys.
Held HeldPlace(const std::string& panel) {
    if (panel == "bars") return {{0.0f, 0.62f}, {2.2f, 1.0f}, 0.0f, false};
    if (panel == "strings") return {{-0.4f, 1.5f}, {2.8f, 1.05f}, -18.0f, false};
    if (panel == "valves") return {{0.85f, 2.95f}, {1.7f, 0.7f}, 14.0f, true};
    if (panel == "keys") return {{0.0f, 0.62f}, {2.4f, 1.2f}, 0.0f, false};
    return {{0.0f, 0.6f}, {1.5f, 1.1f}, 0.0f, false};
}

/// A keyboard's look: the size of one key in reference pixels and its colour by index.
struct KeyStyle {
    glm::vec2 size;
    float radius;
    /// Keys shrink toward the high notes (xylophone bars).
    float shrink;
};
// Pads and valves are round because their radius is half their side: 75 of 150 and 68 of 136.
// Change the two together.
KeyStyle StyleOf(const std::string& panel) {
    if (panel == "pads") return {{150.0f, 150.0f}, 75.0f, 0.0f};
    // Each bar loses 5% of the full height per index: the first is 170 high and the eighth 170 *
    // (1 - 0.35) = 110.5. The height would reach zero at index 20.
    if (panel == "bars") return {{96.0f, 170.0f}, 14.0f, 0.05f};
    if (panel == "strings") return {{150.0f, 170.0f}, 12.0f, 0.0f};
    if (panel == "valves") return {{136.0f, 136.0f}, 68.0f, 0.0f};
    return {{108.0f, 170.0f}, 10.0f, 0.0f};
}
glm::vec4 KeyColour(const std::string& panel, std::size_t i) {
    static const glm::vec4 RAINBOW[] = {{0.9f, 0.28f, 0.23f, 1.0f}, {1.0f, 0.6f, 0.24f, 1.0f}, {1.0f, 0.84f, 0.29f, 1.0f},
                                        {0.42f, 0.8f, 0.37f, 1.0f}, {0.31f, 0.71f, 0.91f, 1.0f}, {0.36f, 0.48f, 0.91f, 1.0f},
                                        {0.61f, 0.42f, 0.85f, 1.0f}, {0.91f, 0.42f, 0.72f, 1.0f}};
    if (panel == "keys") return glm::vec4(1.0f);
    if (panel == "valves") return {1.0f, 0.8f, 0.27f, 1.0f};
    // The colours repeat after eight keys, so index 8 is red again like index 0.
    return RAINBOW[i % std::size(RAINBOW)];
}

engine::SpriteRenderer& Picture(engine::GameObject& object, const std::string& sprite, glm::vec2 size, glm::vec2 pivot, int order) {
    return object.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.size = size;
        s.pivot = pivot;
        s.sortingOrder = order;
    });
}

/// The instruments in his hands and the sticks, all out of sight until his pose shows them.
void BuildHeldInstruments(const BimblyFigure::Parts& boy, const MusicBook::Book& book) {
    // Without a body there is nothing to hang the pictures on, and the room is built without held
    // instruments or sticks.
    engine::GameObject* body = boy.root ? boy.root->FindChild("Body") : nullptr;
    if (!body) return;
    engine::GameObject& held = body->CreateChild("Held");
    for (const MusicBook::Instrument& instrument : book.instruments) {
        const Held place = HeldPlace(instrument.panel);
        // The child carries the instrument's id as its name, the same id the player passes to
        // PlayAnim for the pose. Renaming one side alone would part the pose from its picture.
        engine::GameObject& picture = held.CreateChild(instrument.id);
        picture.transform.LocalPosition({place.at, 0.0f});
        picture.transform.LocalEulerAngles({0.0f, 0.0f, place.turn});
        // The sticks are drawn at order 16, so they lie over an instrument at 12 and under one
        // held in front of the head at 30.
        Picture(picture, instrument.held, place.size, {0.5f, 0.5f}, place.overHead ? 30 : 12);
        picture.SetActive(false);
    }
    // In each hand, pointing in over the drum: the hand is 1.04 below the shoulder.
    for (const auto& [arm, side, x, turn] : {std::tuple{"ArmLeft", "Left", 0.2f, 125.0f}, std::tuple{"ArmRight", "Right", -0.2f, -125.0f}}) {
        engine::GameObject* limb = body->FindChild(arm);
        // A figure lacking one arm still gets the stick for the other.
        if (!limb) continue;
        engine::GameObject& stick = limb->CreateChild(std::string("Stick") + side);
        stick.transform.LocalPosition({x, -1.02f, 0.0f});
        stick.transform.LocalEulerAngles({0.0f, 0.0f, turn});
        // The pivot sits 0.08 of the way along the 0.9 length, about 0.07 from the end, so the
        // stick turns around its grip in the hand and not around its middle.
        Picture(stick, "art/music/stick.svg", {0.14f, 0.9f}, {0.5f, 0.08f}, 16);
        stick.SetActive(false);
    }
}

// Lays the keys out in one row centred on the panel. Four pads have a step of 150 + 40 = 190, so
// the first is at -0.5 * 190 * 3 = -285 and the others at -95, 95 and 285. The row is not scaled
// to the panel's width of 1060: nine piano keys take 9 * 118 - 10 = 1052, which is the most that
// fits.
void BuildKeys(engine::GameObject& panel, const MusicBook::Instrument& instrument) {
    const KeyStyle style = StyleOf(instrument.panel);
    const std::size_t count = instrument.notes.size();
    // Round keys stand apart; a string's touch area meets the next one's, so no tap between
    // two strings is lost.
    const float gap = instrument.panel == "pads" || instrument.panel == "valves" ? 40.0f : instrument.panel == "strings" ? 0.0f : 10.0f;
    const float step = style.size.x + gap;
    // The count is unsigned, so taking 1 from zero would wrap round to a huge number; an empty
    // list uses 0 and the loop below makes no keys.
    const float first = -0.5f * step * static_cast<float>(count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        const float height = style.size.y * (1.0f - style.shrink * static_cast<float>(i));
        const glm::vec2 offset{first + step * static_cast<float>(i), 0.0f};
        engine::RectTransform& key = UiBuild::Element(panel, "Key" + std::to_string(i), {0.5f, 0.5f}, {style.size.x, height}, offset);
        const bool string = instrument.panel == "strings";
        // A string is a thin line in a wide touch area; the rest are the key itself.
        UiBuild::Picture(key.Host(), string ? glm::vec4(1.0f, 1.0f, 1.0f, 0.35f) : glm::vec4(0.24f, 0.18f, 0.3f, 1.0f), style.radius);
        // Strings get thinner toward the high indexes: with six of them the first is 8 + 2 * 6 =
        // 20 wide and the last 10. The other faces are 8 smaller than their key, which leaves a
        // dark rim of 4 on each side.
        engine::RectTransform& face = string ? UiBuild::Element(key.Host(), "String", {0.5f, 0.5f}, {8.0f + 2.0f * static_cast<float>(count - i), height - 10.0f})
                                             : UiBuild::Element(key.Host(), "Face", {0.5f, 0.5f}, {style.size.x - 8.0f, height - 8.0f});
        // Taking the rim's 4 off the radius keeps the face's corners parallel to the key's.
        engine::Image& look = UiBuild::Picture(face.Host(), KeyColour(instrument.panel, i), string ? 3.0f : style.radius - 4.0f);
        // The face lies over the key, so it must let touches through to the key's own picture,
        // where the InstrumentKey sits.
        look.raycastTarget = false;
        key.Host().AddComponent<InstrumentKey>([&](InstrumentKey& k) {
            // PlayNote uses this index both for the pose and to find the sound, so it must follow
            // the order of the notes. The release value keeps its negative default.
            k.noteIndex = static_cast<int>(i);
            k.face = &look;
        });
    }
}

PlayInstrument& BuildPanels(engine::Scene& scene, const MusicBook::Book& book) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "InstrumentCanvas", MUSIC_CANVAS_ORDER);
    PlayInstrument& holder = canvas.AddComponent<PlayInstrument>();
    for (const MusicBook::Instrument& instrument : book.instruments) {
        // The panel hangs 12 above the bottom edge. Its height of 196 leaves 13 above and below
        // the tallest key, which is 170.
        engine::RectTransform& panel = UiBuild::Element(canvas, instrument.id, {0.5f, 0.0f}, {1060.0f, 196.0f}, {0.0f, 12.0f});
        UiBuild::Picture(panel.Host(), {1.0f, 0.97f, 0.9f, 0.92f}, 30.0f);
        BuildKeys(panel.Host(), instrument);
        // Panels start hidden; the player asks the holder for one by the instrument's id when the
        // keys are to be played.
        panel.Host().SetActive(false);
        holder.instruments.emplace_back(&panel.Host());
    }
    return holder;
}

NoteToggler& BuildSwitch(engine::Scene& scene) {
    engine::GameObject& canvas = UiBuild::Canvas(scene, "SwitchCanvas", MUSIC_CANVAS_ORDER);
    engine::RectTransform& area = UiBuild::Element(canvas, "ModeSwitch", {1.0f, 0.5f}, {200.0f, 100.0f}, {-130.0f, 40.0f});
    // The first picture is the swapper's disabled sprite, so the switch looks right before
    // anything has toggled it.
    engine::Image& picture = UiBuild::Picture(area.Host(), glm::vec4(1.0f), 0.0f, SONG_ICON);
    engine::Button& button = area.Host().AddComponent<engine::Button>();
    SpriteSwapper& swapper = area.Host().AddComponent<SpriteSwapper>([&](SpriteSwapper& s) {
        s.enabledSprite = KEYS_ICON;
        s.disabledSprite = SONG_ICON;
        s.image = &picture;
    });
    NoteToggler& toggler = area.Host().AddComponent<NoteToggler>([&](NoteToggler& t) {
        t.spriteSwapper = &swapper;
        t.slider = &button;
    });
    // The click handler holds a Ref and asks it again on each click, so it does not reach for a
    // toggler that is gone.
    const engine::Ref<NoteToggler> ref(&toggler);
    button.onClick.Subscribe(&toggler, [ref] {
        PlayButtonSound();
        if (NoteToggler* t = ref.Get()) t->Toggle();
    });
    // Locked until the player's ResetToggler finds a selected instrument that has been purchased.
    toggler.SetInteractable(false);
    return toggler;
}

void Build(engine::Scene& scene) {
    const MusicBook::Book book = MusicBook::Read(scene.GetRuntime().GetAssets());
    const ActivitySceneKit::Stage stage = ActivitySceneKit::Build(scene, {.backdrop = "art/music/music_room.svg",
                                                                          .background = {1.0f, 0.91f, 0.78f, 1.0f},
                                                                          .bands = {.top = {0.97f, 0.79f, 0.5f, 1.0f}, .bottom = {0.85f, 0.63f, 0.4f, 1.0f}},
                                                                          .feet = MUSIC_FEET,
                                                                          .boyScale = MUSIC_BOY_SCALE,
                                                                          .controller = "anim/boy_music.json"});
    BuildHeldInstruments(stage.boy, book);
    BuildPanels(scene, book);
    NoteToggler& toggler = BuildSwitch(scene);
    MusicalScenePlayer& player = stage.boy.root->AddComponent<MusicalScenePlayer>([&](MusicalScenePlayer& p) {
        p.PlayerAnimator = stage.boy.animator;
        p.PlayerSounds = stage.voice;
        p.ModeTogglerObj = &toggler;
    });
    std::vector<std::string> ids;
    for (const MusicBook::Instrument& instrument : book.instruments) ids.push_back(instrument.id);
    // The drum, the first, is the child's from the start.
    PlayShelf::Build<MusicInstrumet>(scene, {.shelf = "Instruments", .icon = "art/items/instrument_drum.svg", .group = "Instruments"}, ids,
                                     player, [&](MusicInstrumet& m, std::size_t i) {
                                         const MusicBook::Instrument& data = book.instruments[i];
                                         m.FullItemSound = {.delay = data.songDelay, .clip = engine::AudioClip::Load(data.song)};
                                         // Sounds are added in the order BuildKeys made the keys.
                                         // Leaving one out for want of a clip would shift the
                                         // sounds of the keys after it.
                                         for (const MusicBook::Note& note : data.notes)
                                             m.NoteItemSounds.push_back({.delay = 0.0f, .clip = engine::AudioClip::Load(note.clip)});
                                     });
}

// The instruments' clips are decoded when the room is built (they come from its data); the
// pictures are rasterised ahead.
std::vector<std::string> Preload() {
    std::vector<std::string> list = ActivitySceneKit::BoyArt();
    // This list is written by hand and does not come from the book: the held picture of a new
    // instrument has to be added here to be prepared ahead with the rest.
    for (const char* art : {"art/music/music_room.svg", "art/music/stick.svg", "art/music/mallet.svg", "art/music/held_drum.svg",
                            "art/music/held_xylophone.svg", "art/music/held_guitar.svg", "art/music/held_trumpet.svg",
                            "art/music/held_piano.svg", SONG_ICON, KEYS_ICON, SceneBackdrop::BAND})
        list.push_back(art);
    return list;
}

}  // namespace

// The preload list is made right now, at registration, while Build is handed over to be run later;
// that is why Preload does not depend on the book or a scene.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace MusicScene
