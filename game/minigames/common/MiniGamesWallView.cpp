/*
 * Builds the home scene's games button, the wall of cards and the how-to-play panel, and wires
 * their taps. Build makes the button on one canvas, then the help panel and the wall on the other;
 * the help panel must come first because each card keeps a pointer to it. BuildWall turns each row
 * of WALL_CARDS into a card through BuildCard. Both panels have a root that carries the component
 * and a Panel child that is switched off before the component is added.
 */
#include "game/minigames/common/MiniGamesWallView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/common/HowToPlayPanel.h"
#include "game/minigames/common/MiniGameInfo.h"
#include "game/minigames/common/MiniGamesButton.h"
#include "game/minigames/common/MiniGamesWallPanel.h"
#include "game/ui/UiBuild.h"

namespace MiniGamesWallView {

namespace {
// Each row gives scene, icon, help strip and title key, in the order of Card's fields. The scene
// string also names the card's object, so it should stay unique.
constexpr MiniGamesWallView::Card WALL_CARDS[] = {
    {"StopTheLock", "art/minigames/stop_the_lock.svg", "art/minigames/help_stop_the_lock.svg", "MiniGames_StopTheLock"},
    {"ColorChange", "art/minigames/color_change.svg", "art/minigames/help_color_change.svg", "MiniGames_ColorChange"},
    {"AlleyBird", "art/minigames/alley_bird.svg", "art/minigames/help_alley_bird.svg", "MiniGames_AlleyBird"},
    {"CatchTheFood", "art/minigames/catch_the_food.svg", "art/minigames/help_catch_the_food.svg", "MiniGames_CatchTheFood"},
    {"SkyHigh", "art/minigames/sky_high.svg", "art/minigames/help_sky_high.svg", "MiniGames_SkyHigh"},
    {"TumbleDown", "art/minigames/tumble_down.svg", "art/minigames/help_tumble_down.svg", "MiniGames_TumbleDown"},
};
constexpr glm::vec4 WALL_INK{0.29f, 0.18f, 0.15f, 1.0f};
constexpr glm::vec4 WALL_DIM{0.10f, 0.12f, 0.28f, 0.55f};
constexpr glm::vec4 WALL_FRAME{0.71f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 WALL_CREAM{1.0f, 0.97f, 0.91f, 1.0f};
/// A colour of its own for each card, in the order of the table (then round again).
constexpr glm::vec4 CARD_COLOURS[] = {{1.0f, 0.85f, 0.42f, 1.0f}, {0.55f, 0.85f, 0.98f, 1.0f}, {0.62f, 0.9f, 0.62f, 1.0f},
                                      {1.0f, 0.7f, 0.62f, 1.0f},  {0.8f, 0.72f, 1.0f, 1.0f},   {1.0f, 0.78f, 0.9f, 1.0f}};
constexpr glm::vec2 WALL_SIZE{1160.0f, 660.0f};
constexpr glm::vec2 CARD_SIZE{320.0f, 236.0f};
constexpr float WALL_BUTTON = 130.0f;
constexpr float WALL_MARGIN = 40.0f;
constexpr const char* COMING_SOON_SIGN = "art/minigames/coming_soon.svg";
constexpr const char* COMING_SOON_VOICE = "sounds/boy/game_coming_soon.wav";

// Ties a button's click to a member function of the target that takes no arguments. The handler
// holds a Ref and asks it at each tap, so a tap that finds no target does nothing.
template <class C, class M>
void OnTap(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// Adds a label that shows the phrase stored under the key, so callers pass keys and not finished
// text. A long translation shrinks to stay in its box, and touches pass through the words to what
// lies behind them.
engine::LocalizedText& Words(engine::GameObject& element, const char* key, float size) {
    return element.AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = size;
        t.bold = true;
        t.color = WALL_INK;
        t.shrinkToFit = true;
        t.raycastTarget = false;
    });
}

// Builds one card from its face up. The sign and the help button are made before MiniGameInfo,
// which is given pointers to both. The whole card takes the tap for the game, and the round button
// on it takes the tap for help.
void BuildCard(engine::GameObject& grid, const Card& card, glm::vec4 colour, const std::shared_ptr<engine::AudioClip>& soon,
               HowToPlayPanel& helpPanel) {
    engine::RectTransform& rect = UiBuild::Element(grid, card.scene, {0.5f, 0.5f}, CARD_SIZE);
    engine::Image& face = UiBuild::Picture(rect.Host(), colour, 36.0f);
    face.outlineWidth = 5.0f;
    face.outlineColor = WALL_INK;
    engine::Button& tap = rect.Host().AddComponent<engine::Button>();
    if (engine::Image* icon = UiBuild::ArtElement(rect.Host(), "Icon", card.icon, {0.5f, 1.0f}, {170.0f, 150.0f}, {0.0f, -16.0f}))
        icon->preserveAspect = true;
    // The title is 40 units narrower than the card, 320 - 40 = 280, which leaves 20 free on either
    // side.
    engine::RectTransform& title = UiBuild::Element(rect.Host(), "Title", {0.5f, 0.0f}, {CARD_SIZE.x - 40.0f, 62.0f}, {0.0f, 14.0f});
    Words(title.Host(), card.title, 36.0f);

    // Stays null if the picture cannot be made; the card is then built without a sign, and
    // MiniGameInfo receives the null.
    engine::GameObject* sign = nullptr;
    if (engine::Image* picture = UiBuild::ArtElement(rect.Host(), "ComingSoon", COMING_SOON_SIGN, {1.0f, 1.0f}, {120.0f, 120.0f}, {14.0f, 14.0f}))
        sign = &picture->Host();
    // Positive offsets from the top right corner push the button 10 units past the card's edges,
    // and the sign 14. The grid's gaps of 36 and 26 units leave room for that, so keep them larger
    // if either changes.
    engine::Button& help = UiBuild::RoundButton(rect.Host(), "HelpButton", {1.0f, 1.0f}, 84.0f, {10.0f, 10.0f}, "art/minigames/help.svg");
    MiniGameInfo& info = rect.Host().AddComponent<MiniGameInfo>([&](MiniGameInfo& i) {
        i.sceneName = card.scene;
        i.howToPlay = card.help;
        i.comingSoonClip = soon;
        i.helpPanel = &helpPanel;
        i.comingSoonSign = sign;
        i.helpButton = &help.Host();
    });
    OnTap(tap, info, &MiniGameInfo::OnIconClick);
    const engine::Ref<MiniGameInfo> ref(&info);
    // OnTap calls its action without arguments, and OnHelpClick needs one, so this handler is
    // written out with the same Ref check.
    help.onClick.Subscribe(&info, [ref] {
        if (MiniGameInfo* i = ref.Get()) i->OnHelpClick(false);
    });
}

// Builds the wall from the backdrop forward: frame, inner card, title, coin spot, grid of cards
// and close button. The component is added last, when everything it points to exists.
MiniGamesWallPanel& BuildWall(engine::GameObject& panelCanvas, HowToPlayPanel& helpPanel) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "MiniGamesWallPanel");
    engine::RectTransform& panel = UiBuild::Fill(root.Host(), "Panel");
    // The backdrop catches every touch, so nothing behind the wall can be pressed.
    engine::Image& backdrop = UiBuild::Picture(panel.Host(), WALL_DIM);
    engine::RectTransform& frame = UiBuild::Element(panel.Host(), "Card", {0.5f, 0.5f}, WALL_SIZE);
    engine::Image& border = UiBuild::Picture(frame.Host(), WALL_FRAME, 48.0f);
    border.outlineWidth = 5.0f;
    border.outlineColor = WALL_INK;
    // 32 units smaller each way than the frame, so 16 units of the frame's colour show on every
    // side.
    engine::RectTransform& inner = UiBuild::Element(frame.Host(), "Inner", {0.5f, 0.5f}, WALL_SIZE - glm::vec2(32.0f, 32.0f));
    UiBuild::Picture(inner.Host(), WALL_CREAM, 34.0f).raycastTarget = false;

    engine::RectTransform& title = UiBuild::Element(frame.Host(), "Title", {0.5f, 1.0f}, {560.0f, 80.0f}, {0.0f, -30.0f});
    Words(title.Host(), "MiniGames_Title", 56.0f);
    if (engine::Image* pad = UiBuild::ArtElement(frame.Host(), "Pad", "art/ui/minigames.svg", {0.5f, 1.0f}, {90.0f, 90.0f}, {330.0f, -26.0f}))
        pad->raycastTarget = false;
    // An empty element that marks a place: the panel returns it from CoinTransform.
    engine::RectTransform& coinSpot = UiBuild::Element(frame.Host(), "CoinSpot", {0.0f, 1.0f}, {230.0f, 90.0f}, {30.0f, -26.0f});

    // The size is matched to two rows of three cards: 3 x 320 + 2 x 36 = 1032 of the 1080 width,
    // and 2 x 236 + 26 = 498 of the 500 height. A seventh card would start a third row, needing
    // 760, so the cards or the wall would have to change size.
    engine::RectTransform& gridRect = UiBuild::Element(frame.Host(), "Cards", {0.5f, 0.5f}, {WALL_SIZE.x - 80.0f, 500.0f}, {0.0f, -60.0f});
    engine::GridLayoutGroup& grid = gridRect.Host().AddComponent<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
        g.cellSize = CARD_SIZE;
        g.spacing = {36.0f, 26.0f};
        g.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 3;
    });
    // Loaded once here and shared by all the cards.
    const std::shared_ptr<engine::AudioClip> soon = engine::AudioClip::Load(COMING_SOON_VOICE);
    std::size_t i = 0;
    for (const Card& card : WALL_CARDS) BuildCard(gridRect.Host(), card, CARD_COLOURS[i++ % std::size(CARD_COLOURS)], soon, helpPanel);
    // Comes after the loop, so the cards exist when they are placed.
    grid.Layout();

    engine::Button& close = UiBuild::RoundButton(frame.Host(), "CloseButton", {1.0f, 1.0f}, 110.0f, {-20.0f, -20.0f}, "art/ui/close.svg");
    // Closed before the panel sees it, so it does not count as opened.
    panel.Host().SetActive(false);
    // The component sits on the root and not on the Panel it shows, so hiding the wall does not
    // switch off the component itself.
    MiniGamesWallPanel& wall = root.Host().AddComponent<MiniGamesWallPanel>([&](MiniGamesWallPanel& w) {
        w.Panel = &panel.Host();
        w.image = &backdrop;
        w.coinTransform = &coinSpot;
    });
    OnTap(close, wall, &MiniGamesWallPanel::ClosePanel);
    return wall;
}
/// Over the wall: a big card with the strip of pictures and a big OK.
HowToPlayPanel& BuildHelp(engine::GameObject& panelCanvas) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "HowToPlayPanel");
    engine::RectTransform& panel = UiBuild::Fill(root.Host(), "Panel");
    engine::Image& backdrop = UiBuild::Picture(panel.Host(), WALL_DIM);
    engine::RectTransform& frame = UiBuild::Element(panel.Host(), "Card", {0.5f, 0.5f}, {1180.0f, 680.0f});
    engine::Image& border = UiBuild::Picture(frame.Host(), {1.0f, 0.72f, 0.19f, 1.0f}, 48.0f);
    border.outlineWidth = 5.0f;
    border.outlineColor = WALL_INK;
    // 36 units smaller than the frame each way, which leaves a border of 18.
    engine::RectTransform& inner = UiBuild::Element(frame.Host(), "Inner", {0.5f, 0.5f}, {1144.0f, 644.0f});
    UiBuild::Picture(inner.Host(), WALL_CREAM, 34.0f).raycastTarget = false;
    engine::RectTransform& title = UiBuild::Element(frame.Host(), "Title", {0.5f, 1.0f}, {600.0f, 70.0f}, {0.0f, -28.0f});
    Words(title.Host(), HowToPlayPanel::HEADLINE, 50.0f);
    engine::RectTransform& stripRect = UiBuild::Element(frame.Host(), "Strip", {0.5f, 0.5f}, {1080.0f, 405.0f}, {0.0f, 10.0f});
    // The lock game's strip is the picture the panel starts with; HowToPlayPanel gets this image
    // as its picture.
    engine::Image& strip = UiBuild::Picture(stripRect.Host(), {1, 1, 1, 1}, 0.0f, "art/minigames/help_stop_the_lock.svg");
    strip.raycastTarget = false;
    engine::RectTransform& okRect = UiBuild::Element(frame.Host(), "OkButton", {0.5f, 0.0f}, {260.0f, 110.0f}, {0.0f, 34.0f});
    engine::Image& okFace = UiBuild::Picture(okRect.Host(), {0.45f, 0.84f, 0.45f, 1.0f}, 55.0f);
    okFace.outlineWidth = 5.0f;
    okFace.outlineColor = WALL_INK;
    UiBuild::ArtElement(okRect.Host(), "Icon", "art/ui/ok.svg", {0.0f, 0.5f}, {84.0f, 84.0f}, {22.0f, 0.0f});
    // Icon and word meet without overlapping: the icon ends at 22 + 84 = 106, and the word starts
    // at 260 - 24 - 130 = 106. Widening one means moving the other.
    engine::RectTransform& okWord = UiBuild::Element(okRect.Host(), "Word", {1.0f, 0.5f}, {130.0f, 80.0f}, {-24.0f, 0.0f});
    Words(okWord.Host(), "OK", 50.0f);
    engine::Button& ok = okRect.Host().AddComponent<engine::Button>();
    panel.Host().SetActive(false);
    HowToPlayPanel& help = root.Host().AddComponent<HowToPlayPanel>([&](HowToPlayPanel& h) {
        h.Panel = &panel.Host();
        h.image = &backdrop;
        h.picture = &strip;
    });
    OnTap(ok, help, &HowToPlayPanel::OnOkClick);
    return help;
}
}  // namespace

// A view of the static table, not a copy, so it stays valid as long as the program runs.
std::span<const Card> Cards() { return WALL_CARDS; }

MiniGamesWallPanel& Build(engine::GameObject& uiCanvas, engine::GameObject& panelCanvas) {
    // Bottom left, on the floor of the room, clear of the ball and of every other button.
    engine::Button& games =
        UiBuild::RoundButton(uiCanvas, "MiniGamesButton", {0.0f, 0.0f}, WALL_BUTTON, {WALL_MARGIN, WALL_MARGIN}, "art/ui/minigames.svg");
    // The object it switches is its own host, so Hide turns off the very object this component
    // sits on.
    MiniGamesButton& button = games.Host().AddComponent<MiniGamesButton>([&](MiniGamesButton& b) { b.button = &games.Host(); });
    OnTap(games, button, &MiniGamesButton::OpenMiniGameWall);
    MiniGamesWallPanel& wall = BuildWall(panelCanvas, BuildHelp(panelCanvas));
    return wall;
}

}  // namespace MiniGamesWallView
