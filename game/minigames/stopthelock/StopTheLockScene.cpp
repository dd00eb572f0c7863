/*
 * Builds the lock game's screen from nested UI elements and wires its components to one another.
 * Build makes the frame, then the lock and the hint inside one play area, then the level row and
 * the score on the canvas, and last the managers, which are handed pointers to the parts they work
 * on. The needle, the dot and the GameManager refer to each other, so the links that close those
 * circles are set once the objects exist. Register gives the scene manager Build as a function and
 * the asset list as a finished value.
 */
#include "game/minigames/stopthelock/StopTheLockScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/common/MiniGameFrame.h"
#include "game/minigames/common/PlayAreaFit.h"
#include "game/minigames/stopthelock/ColorManager.h"
#include "game/minigames/stopthelock/DotPosition.h"
#include "game/minigames/stopthelock/GameManager.h"
#include "game/minigames/stopthelock/Player.h"
#include "game/minigames/stopthelock/ScreenMove.h"
#include "game/minigames/stopthelock/ScreenShake.h"
#include "game/ui/UiBuild.h"

namespace StopTheLockScene {

namespace {
using namespace MiniGames::Games::StopTheLock;

constexpr glm::vec4 LOCK_INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 LOCK_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 DOT_YELLOW{1.0f, 0.85f, 0.25f, 1.0f};
// The first entry colours the frame and the background at the start, and ColorManager gets the
// whole list. It must not be empty, since Build calls front() on it.
const std::vector<glm::vec4> PALETTE = {{0.27f, 0.72f, 0.76f, 1.0f}, {0.58f, 0.45f, 0.88f, 1.0f}, {0.96f, 0.5f, 0.44f, 1.0f},
                                        {0.4f, 0.76f, 0.45f, 1.0f},  {0.33f, 0.58f, 0.92f, 1.0f}, {0.97f, 0.64f, 0.28f, 1.0f},
                                        {0.9f, 0.5f, 0.72f, 1.0f}};
/// The lock face's circle that the needle's tip and the dot run on, and the dot's width
/// (canvas units): a tap counts within a dot's width of it, about 23 degrees either way.
constexpr float TRACK = 110.0f;
constexpr float DOT = 54.0f;
constexpr glm::vec2 BODY{360.0f, 320.0f};
constexpr float FACE = 290.0f;
constexpr glm::vec2 SHACKLE{220.0f, 185.0f};
/// The play area (the lock, its shackle open, the hand that shows where to tap) and where it
/// stands: low on the screen, the level and the score clear above it.
constexpr glm::vec2 PLAY_AREA{560.0f, 560.0f};
/// On 16:9 it fits at exactly its own size (pictures drawn unscaled are the cheap ones).
constexpr glm::vec2 PLAY_AREA_AT{0.0f, -70.0f};
constexpr float PLAY_AREA_MARGIN = 10.0f;
// Puts the body's top edge 100 above the area's centre. The unturned shackle, hinged at 96 and 185
// tall, then reaches 281, within a unit of the area's top at 280.
constexpr glm::vec2 LOCK_AT{0.0f, -60.0f};
/// The shackle turns about the foot of its right leg (as a share of its picture).
constexpr glm::vec2 SHACKLE_HINGE{0.8667f, 0.0f};
constexpr const char* SHACKLE_ART = "art/minigames/shackle.svg";
constexpr const char* TRACK_ART = "art/minigames/track.svg";
constexpr const char* HAND_ART = "art/ui/helper_hand.svg";
constexpr const char* STAR_ART = "art/ui/star.svg";
constexpr const char* COIN_ART = "art/ui/coin.svg";
constexpr const char* ARROW_ART = "art/ui/back.svg";
constexpr const char* TICK = "sounds/minigames/tick.wav";
constexpr const char* CLICK = "sounds/minigames/click.wav";
constexpr const char* UNLOCK = "sounds/minigames/unlock.wav";
constexpr const char* WRONG = "sounds/minigames/wrong.wav";

/// A picture that touches pass through: only buttons take taps from the game.
engine::Image& Shape(engine::GameObject& element, glm::vec4 colour, float radius, float outline = 0.0f) {
    engine::Image& image = UiBuild::Picture(element, colour, radius);
    image.raycastTarget = false;
    image.outlineWidth = outline;
    image.outlineColor = LOCK_INK;
    return image;
}

engine::Text& Number(engine::GameObject& element, float size, glm::vec4 colour) {
    engine::Text& text = UiBuild::Label(element, "1", size, colour);
    text.raycastTarget = false;
    return text;
}

// Pointers into the scene that BuildLock hands to Build for wiring; the struct owns none of the
// objects.
struct LockParts {
    engine::RectTransform* shackle;
    engine::Image* body;
    engine::Image* face;
    engine::Text* centre;
    Player* needle;
    DotPosition* dot;
};

// The nesting makes the turning simple: the dot and the needle's tip each hang TRACK units above
// an element at the face's centre, and turning that element carries them round the same circle.
LockParts BuildLock(engine::GameObject& area) {
    engine::RectTransform& lock = UiBuild::Element(area, "Lock", {0.5f, 0.5f}, BODY, LOCK_AT);
    engine::RectTransform& shackle = UiBuild::Element(lock.Host(), "Shackle", {0.5f, 1.0f}, SHACKLE);
    // The pivot is both the point the shackle turns about and the point its position refers to:
    // 220 * (0.8667 - 0.5) puts the hinge about 80.7 units right of the body's middle.
    shackle.pivot = SHACKLE_HINGE;
    // The legs' feet stand on the body's outline; its right foot is the hinge.
    shackle.anchoredPosition = {SHACKLE.x * (SHACKLE_HINGE.x - 0.5f), -4.0f};
    UiBuild::Picture(shackle.Host(), LOCK_WHITE, 0.0f, SHACKLE_ART).raycastTarget = false;

    engine::RectTransform& bodyRect = UiBuild::Element(lock.Host(), "Body", {0.5f, 0.5f}, BODY);
    engine::Image& body = Shape(bodyRect.Host(), LOCK_WHITE, 84.0f, 6.0f);
    engine::RectTransform& faceRect = UiBuild::Element(lock.Host(), "Face", {0.5f, 0.5f}, {FACE, FACE});
    engine::Image& face = Shape(faceRect.Host(), LOCK_WHITE, FACE * 0.5f, 6.0f);
    // The ring's middle line (118 of its 256 pixels from the centre) is the circle of the tip.
    const float ring = 2.0f * TRACK * 128.0f / 118.0f;
    // The ring comes out at 2 * 110 * 128 / 118, about 238.6 units wide, which puts its line at
    // radius 110.
    UiBuild::ArtElement(faceRect.Host(), "Track", TRACK_ART, {0.5f, 0.5f}, {ring, ring});

    engine::RectTransform& dotPivot = UiBuild::Element(faceRect.Host(), "DotPivot", {0.5f, 0.5f}, {10.0f, 10.0f});
    engine::RectTransform& dotRect = UiBuild::Element(dotPivot.Host(), "Dot", {0.5f, 0.5f}, {DOT, DOT}, {0.0f, TRACK});
    Shape(dotRect.Host(), DOT_YELLOW, DOT * 0.5f, 5.0f);
    engine::RectTransform& shine = UiBuild::Element(dotRect.Host(), "Shine", {0.5f, 0.5f}, {18.0f, 18.0f}, {-10.0f, 10.0f});
    Shape(shine.Host(), {1.0f, 1.0f, 0.9f, 0.9f}, 9.0f);

    engine::RectTransform& needlePivot = UiBuild::Element(faceRect.Host(), "Needle", {0.5f, 0.5f}, {10.0f, 10.0f});
    // Centred 92 units out and 92 long, the bar runs from 46 to 138 units from the centre, inside
    // the face's radius of 145.
    engine::RectTransform& bar = UiBuild::Element(needlePivot.Host(), "Bar", {0.5f, 0.5f}, {24.0f, 92.0f}, {0.0f, TRACK - 18.0f});
    Shape(bar.Host(), LOCK_WHITE, 12.0f, 5.0f);
    // Left unpainted: the element only marks the point at radius 110 that is compared with the
    // dot, and it turns with the pivot.
    engine::RectTransform& tip = UiBuild::Element(needlePivot.Host(), "Tip", {0.5f, 0.5f}, {4.0f, 4.0f}, {0.0f, TRACK});

    engine::RectTransform& number = UiBuild::Element(faceRect.Host(), "Hits", {0.5f, 0.5f}, {130.0f, 100.0f});
    engine::Text& centre = Number(number.Host(), 84.0f, LOCK_WHITE);
    centre.outlineWidth = 4.0f;

    // The needle is made before the dot because the dot takes a pointer to it; the needle's own
    // link to the dot can only follow afterwards.
    Player& needle = needlePivot.Host().AddComponent<Player>([&](Player& p) { p.playerTransform = &tip; });
    DotPosition& dot = dotPivot.Host().AddComponent<DotPosition>([&](DotPosition& d) {
        d.dotRectTransform = &dotRect;
        d.player = &needle;
    });
    needle.dot = &dot;
    return {&shackle, &body, &face, &centre, &needle, &dot};
}

/// The hand that shows where to tap, bobbing until the first tap.
engine::GameObject& BuildHint(engine::GameObject& area) {
    engine::RectTransform& hint = UiBuild::Element(area, "TapToStart", {0.5f, 0.5f}, {120.0f, 137.0f}, {210.0f, -200.0f});
    UiBuild::Picture(hint.Host(), LOCK_WHITE, 0.0f, HAND_ART).raycastTarget = false;
    engine::Tween::PunchScale(hint.HostTransform(), {0.18f, 0.18f, 0.0f}, 0.8f, 2, 0.5f).SetLoops(-1);
    return hint.Host();
}

// The picture points left, so the right-hand button turns it half round. When the button has no
// child called "Icon", the arrow just stays as drawn.
engine::Button& ArrowButton(engine::GameObject& bar, const char* name, float x, bool pointsRight) {
    engine::Button& button = UiBuild::RoundButton(bar, name, {0.5f, 0.5f}, 100.0f, {x, 0.0f}, ARROW_ART);
    if (pointsRight)
        if (engine::GameObject* icon = button.Host().FindChild("Icon")) icon->transform.LocalEulerAngles({0.0f, 0.0f, 180.0f});
    return button;
}

void Build(engine::Scene& scene) {
    const MiniGameFrame::Parts frame = MiniGameFrame::Build(scene, {.background = PALETTE.front()});
    engine::GameObject& canvas = *frame.game;
    engine::RectTransform& backRect = UiBuild::Fill(canvas, "Colour");
    engine::Image& background = Shape(backRect.Host(), PALETTE.front(), 0.0f);

    // Its x has to be 0, since ScreenMove::Move ends a slide in at anchoredPosition.x = 0 whatever
    // the area started with. At y -70 the area's 560 units run from 350 below the canvas's centre
    // to 210 above it.
    engine::RectTransform& area = UiBuild::Element(canvas, "TheGame", {0.5f, 0.5f}, PLAY_AREA, PLAY_AREA_AT);
    canvas.AddComponent<PlayAreaFit>([&](PlayAreaFit& fit) {
        fit.area = &area;
        fit.margin = PLAY_AREA_MARGIN;
    });
    const LockParts lock = BuildLock(area.Host());
    engine::GameObject& hint = BuildHint(area.Host());
    lock.needle->tapToStart = &hint;

    // The level at the top, with the way back to an earlier one and on to one already reached.
    engine::RectTransform& top = UiBuild::Element(canvas, "Level", {0.5f, 1.0f}, {500.0f, 120.0f}, {0.0f, -20.0f});
    engine::RectTransform& pill = UiBuild::Element(top.Host(), "Pill", {0.5f, 0.5f}, {220.0f, 100.0f});
    Shape(pill.Host(), LOCK_WHITE, 50.0f, 5.0f);
    UiBuild::ArtElement(pill.Host(), "Star", STAR_ART, {0.0f, 0.5f}, {80.0f, 80.0f}, {14.0f, 0.0f});
    engine::RectTransform& levelNumber = UiBuild::Element(pill.Host(), "Number", {0.0f, 0.5f}, {100.0f, 80.0f}, {100.0f, 0.0f});
    engine::Text& levelText = Number(levelNumber.Host(), 60.0f, LOCK_INK);
    engine::Button& previous = ArrowButton(top.Host(), "PreviousLevel", -190.0f, false);
    engine::Button& next = ArrowButton(top.Host(), "NextLevel", 190.0f, true);

    engine::RectTransform& score = UiBuild::Element(canvas, "Score", {1.0f, 1.0f}, {230.0f, 96.0f}, {-30.0f, -30.0f});
    Shape(score.Host(), LOCK_WHITE, 48.0f, 5.0f);
    UiBuild::ArtElement(score.Host(), "Coin", COIN_ART, {0.0f, 0.5f}, {76.0f, 76.0f}, {10.0f, 0.0f});
    engine::RectTransform& digits = UiBuild::Element(score.Host(), "Count", {0.0f, 0.5f}, {130.0f, 70.0f}, {90.0f, 0.0f});
    engine::Text& scoreText = Number(digits.Host(), 50.0f, LOCK_INK);
    scoreText.shrinkToFit = true;

    engine::AudioSource& sound = frame.sounds->AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
    // Both act on the RectTransform of their own host, so they must sit on the play area: the lock
    // and the hint move while the level and the score stay still.
    ScreenMove& slide = area.Host().AddComponent<ScreenMove>();
    ScreenShake& shake = area.Host().AddComponent<ScreenShake>();
    // Here m_clock is the round face and m_lock the lock's body.
    ColorManager& colours = canvas.AddComponent<ColorManager>([&](ColorManager& c) {
        c.colors = PALETTE;
        c.m_background = &background;
        c.m_clock = lock.face;
        c.m_lock = lock.body;
    });
    // Here lockRect is the shackle alone, not the element named Lock, and theGame is the whole
    // play area.
    GameManager& manager = canvas.AddComponent<GameManager>([&](GameManager& m) {
        m.levelCenterScreen = lock.centre;
        m.levelTopScreen = &levelText;
        m.theGame = &area;
        m.lockRect = lock.shackle;
        m.buttonPreviousLevel = &previous;
        m.buttonNextLevel = &next;
        m._scoreText = &scoreText;
        m._source = &sound;
        m._tick = engine::AudioClip::Load(TICK);
        m._click = engine::AudioClip::Load(CLICK);
        m._success = engine::AudioClip::Load(UNLOCK);
        m._fail = engine::AudioClip::Load(WRONG);
        m.player = lock.needle;
        m.dot = lock.dot;
        m.colorManager = &colours;
        m.screenMove = &slide;
        m.screenShake = &shake;
    });
    // Set last, because the manager was itself built with a pointer to the needle.
    lock.needle->manager = &manager;
    const engine::Ref<GameManager> ref(&manager);
    // The handler keeps a Ref and looks the manager up at each click, so a click that finds none
    // does nothing. OnClick gets false for the previous level and true for the next.
    previous.onClick.Subscribe(&manager, [ref] {
        if (GameManager* m = ref.Get()) m->OnClick(false);
    });
    next.onClick.Subscribe(&manager, [ref] {
        if (GameManager* m = ref.Get()) m->OnClick(true);
    });
}

// Every art and sound path used above has to be listed here next to the frame's own, or it is not
// among what the scene preloads.
std::vector<std::string> Preload() {
    std::vector<std::string> all = {SHACKLE_ART, TRACK_ART, HAND_ART, STAR_ART, COIN_ART, ARROW_ART, TICK, CLICK, UNLOCK, WRONG};
    for (const std::string& a : MiniGameFrame::FrameAssets()) all.push_back(a);
    return all;
}
}  // namespace

// Preload runs here, at registration, whereas Build is only passed on.
void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, Preload()}); }

}  // namespace StopTheLockScene
