/*
 * Builds the scene's object tree and wires its three kinds of script together. Build lays out the
 * clock, the sample, the score and the board of tiles inside the shared mini game frame, then adds
 * SpawnColorObject, which receives references to the parts it drives. The tiles and the timer
 * point back to that game object, so it has to exist before those links are set. Register hands
 * Build and the list of assets to the scene manager.
 */
#include "game/minigames/colorchange/ColorChangeScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/colorchange/ColorChange_Buttons.h"
#include "game/minigames/colorchange/ColorChange_Timer.h"
#include "game/minigames/colorchange/SpawnColorObject.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/ui/UiBuild.h"

namespace ColorChangeScene {

namespace {
using namespace MiniGames::Games::ColorChange;

constexpr glm::vec4 TILE_INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 TILE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 PAPER{1.0f, 0.95f, 0.86f, 1.0f};
/// Colours a small child tells apart at a glance.
const std::vector<glm::vec4> TILE_COLOURS = {{1.0f, 0.42f, 0.37f, 1.0f}, {0.3f, 0.53f, 0.91f, 1.0f}, {1.0f, 0.85f, 0.25f, 1.0f},
                                             {0.42f, 0.8f, 0.36f, 1.0f},  {0.71f, 0.45f, 0.95f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f},
                                             {1.0f, 0.55f, 0.78f, 1.0f},  {0.25f, 0.8f, 0.82f, 1.0f}};
/// Enough tiles for the largest board.
constexpr int TILES = 16;
// Used both for the board's rectangle and for the game's boardSize, so the two agree when this
// changes.
constexpr glm::vec2 BOARD{1100.0f, 470.0f};
// A diameter: half of it is the corner radius, which makes the sample a circle. CLOCK is used in
// the same way.
constexpr float SAMPLE = 110.0f;
constexpr float CLOCK = 112.0f;
constexpr const char* COIN_ART = "art/ui/coin.svg";
constexpr const char* FILL_ART = "art/minigames/clock_fill.svg";
constexpr const char* RING_ART = "art/minigames/key_ring.svg";
constexpr const char* POP = "sounds/minigames/pop.wav";
constexpr const char* WRONG = "sounds/minigames/wrong.wav";
constexpr const char* QUESTION = "sounds/minigames/question.wav";

/// A picture that touches pass through: only the tiles and buttons take taps.
engine::Image& Flat(engine::GameObject& element, glm::vec4 colour, float radius, float outline = 0.0f) {
    engine::Image& image = UiBuild::Picture(element, colour, radius);
    image.raycastTarget = false;
    image.outlineWidth = outline;
    image.outlineColor = TILE_INK;
    return image;
}

// Shrinking to fit keeps a longer number inside its fixed box, for instance when the score gains a
// digit. Touches pass through, as with Flat.
engine::Text& Digits(engine::GameObject& element, const char* text, float size) {
    engine::Text& t = UiBuild::Label(element, text, size, TILE_INK);
    t.raycastTarget = false;
    t.shrinkToFit = true;
    return t;
}

// Makes one tile with its picture, highlight, button and script. The spawner reference stays unset
// here, because the game component is added only after the tiles; Build fills it in.
void BuildTile(engine::GameObject& grid, int i) {
    engine::RectTransform& rect = UiBuild::Element(grid, "Tile" + std::to_string(i), {0.5f, 0.5f}, {120.0f, 120.0f});
    engine::Image& face = UiBuild::Picture(rect.Host(), TILE_WHITE, 26.0f);
    face.outlineWidth = 6.0f;
    face.outlineColor = TILE_INK;
    // The highlight is made with Flat, so a tap on it still reaches the tile underneath.
    engine::RectTransform& shine = UiBuild::Element(rect.Host(), "Shine", {0.25f, 0.78f}, {30.0f, 14.0f});
    Flat(shine.Host(), {1.0f, 1.0f, 1.0f, 0.55f}, 7.0f);
    engine::Button& button = rect.Host().AddComponent<engine::Button>();
    ColorChange_Buttons& tile = rect.Host().AddComponent<ColorChange_Buttons>([&](ColorChange_Buttons& b) {
        b.colorR = &face;
        b.button = &button;
    });
    // The click handler outlives this function, so it keeps a Ref by value and checks it at each
    // click instead of capturing the local reference.
    const engine::Ref<ColorChange_Buttons> ref(&tile);
    button.onClick.Subscribe(&tile, [ref] {
        if (ColorChange_Buttons* b = ref.Get()) b->OnClick();
    });
    // Tiles start switched off and show once SpawnCurrentObject gives them a colour, so a board
    // can use fewer than all 16.
    rect.Host().SetActive(false);
}

// The two parts of the clock that change during play. The pointers own nothing: the objects belong
// to the scene, and Build passes them to the timer.
struct ClockParts {
    engine::Image* fill;
    engine::Text* seconds;
};

// Stacks a round plate, the radial fill and a smaller face with the digits. The fill is 94 across
// and the face 62, so what stays visible of the fill is a band 16 wide around the number.
ClockParts BuildClock(engine::GameObject& canvas) {
    engine::RectTransform& clock = UiBuild::Element(canvas, "Clock", {0.0f, 1.0f}, {CLOCK, CLOCK}, {160.0f, -24.0f});
    Flat(clock.Host(), TILE_WHITE, CLOCK * 0.5f, 5.0f);
    engine::RectTransform& fillRect = UiBuild::Element(clock.Host(), "Fill", {0.5f, 0.5f}, {CLOCK - 18.0f, CLOCK - 18.0f});
    engine::Image& fill = UiBuild::Picture(fillRect.Host(), TILE_WHITE, 0.0f, FILL_ART);
    fill.raycastTarget = false;
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    // The sweep starts at twelve o'clock; ColorChange_Timer later sets how much of the circle is
    // filled.
    fill.fillOrigin = engine::Image::ORIGIN360_TOP;
    engine::RectTransform& face = UiBuild::Element(clock.Host(), "Face", {0.5f, 0.5f}, {62.0f, 62.0f});
    Flat(face.Host(), TILE_WHITE, 31.0f, 4.0f);
    engine::RectTransform& digits = UiBuild::Element(face.Host(), "Seconds", {0.5f, 0.5f}, {56.0f, 52.0f});
    return {&fill, &Digits(digits.Host(), "5", 44.0f)};
}

void Build(engine::Scene& scene) {
    // The frame comes first because it supplies the canvas the parts below are placed in and the
    // object that holds the sound sources.
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = PAPER, .backdropTint = PAPER});
    engine::GameObject& canvas = *frame.game;
    const ClockParts clock = BuildClock(canvas);

    // The sample's middle is 240 above the canvas middle and the board's is 95 below it. Their
    // nearest edges are then at 185 and 140, which leaves 45 units between them.
    engine::RectTransform& sampleRect = UiBuild::Element(canvas, "Sample", {0.5f, 0.5f}, {SAMPLE, SAMPLE}, {0.0f, 240.0f});
    engine::Image& sample = Flat(sampleRect.Host(), TILE_WHITE, SAMPLE * 0.5f, 6.0f);
    engine::RectTransform& glint = UiBuild::Element(sampleRect.Host(), "Shine", {0.32f, 0.72f}, {30.0f, 16.0f});
    Flat(glint.Host(), {1.0f, 1.0f, 1.0f, 0.6f}, 8.0f);

    engine::RectTransform& score = UiBuild::Element(canvas, "Score", {1.0f, 1.0f}, {230.0f, 96.0f}, {-30.0f, -30.0f});
    // A radius of 48 is half the height of 96, so the plate has fully rounded ends.
    Flat(score.Host(), TILE_WHITE, 48.0f, 5.0f);
    UiBuild::ArtElement(score.Host(), "Coin", COIN_ART, {0.0f, 0.5f}, {76.0f, 76.0f}, {10.0f, 0.0f});
    engine::RectTransform& count = UiBuild::Element(score.Host(), "Count", {0.0f, 0.5f}, {130.0f, 70.0f}, {90.0f, 0.0f});
    engine::Text& scoreText = Digits(count.Host(), "0", 50.0f);

    engine::RectTransform& board = UiBuild::Element(canvas, "Board", {0.5f, 0.5f}, BOARD, {0.0f, -95.0f});
    // Tiles and key ring get separate children of the board. The ring is therefore no child of the
    // grid and takes up no cell in it.
    engine::RectTransform& gridRect = UiBuild::Fill(board.Host(), "Tiles");
    engine::GridLayoutGroup& grid = gridRect.Host().AddComponent<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
        g.spacing = {18.0f, 18.0f};
        g.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    });
    for (int i = 0; i < TILES; ++i) BuildTile(gridRect.Host(), i);
    // Over the tiles, in the same rectangle: the ring of the arrow keys.
    engine::RectTransform& keys = UiBuild::Fill(board.Host(), "Keys");
    // At 140 the ring reaches 10 units past each side of a tile at its starting size of 120. It
    // stays hidden until the game switches it on.
    engine::RectTransform& ring = UiBuild::Element(keys.Host(), "KeyRing", {0.5f, 0.5f}, {140.0f, 140.0f});
    UiBuild::Picture(ring.Host(), TILE_WHITE, 0.0f, RING_ART).raycastTarget = false;
    ring.Host().SetActive(false);

    // A call creates a new child with its own source, so the three sounds can overlap without
    // cutting each other off. Play on awake is off to keep the scene silent when it opens.
    auto emitter = [&] {
        return &frame.sounds->CreateChild("Emitter").AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
    };
    SpawnColorObject& game = board.Host().AddComponent<SpawnColorObject>([&](SpawnColorObject& s) {
        s.colorArray = TILE_COLOURS;
        s.selectedColorImage = &sample;
        s._scoreText = &scoreText;
        s.grid = &grid;
        s.boardSize = BOARD;
        s.keyRing = &ring;
        s._sourceClick = emitter();
        s._sourceDeath = emitter();
        s._sourceQuestion = emitter();
        s._click = engine::AudioClip::Load(POP);
        s._death = engine::AudioClip::Load(WRONG);
        s._question = engine::AudioClip::Load(QUESTION);
    });
    // The tiles are all inactive at this point, so the search is told to include inactive objects;
    // otherwise their spawner would stay empty and OnClick would return at once.
    for (ColorChange_Buttons* tile : gridRect.Host().GetComponentsInChildren<ColorChange_Buttons>(true)) tile->spawner = &game;
    ColorChange_Timer& timer = canvas.AddComponent<ColorChange_Timer>([&](ColorChange_Timer& t) {
        t.timerImage = clock.fill;
        t.timerValText = clock.seconds;
        t.spawner = &game;
    });
    // Game and timer refer to each other, so this second link can be set only after both exist.
    game.timer = &timer;
}

// Names the art and sounds used above together with those of the frame. An asset added to Build
// belongs in this list too, or it will not be preloaded with the scene.
std::vector<std::string> Preload() {
    std::vector<std::string> all = {COIN_ART, FILL_ART, RING_ART, POP, WRONG, QUESTION};
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

// Preload runs here, at registration, while Build is passed on as a function for the scene manager
// to call.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace ColorChangeScene
