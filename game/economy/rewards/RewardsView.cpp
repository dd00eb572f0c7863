/*
 * Builds three pieces of the coin UI in code: the coin counter, the coins panel with its three
 * task rows, and the four-card prize dispenser. Each builder lays out elements first and adds the
 * behaviour component last, handing it references to the parts it drives. That order matters where
 * a component looks for its children as it is made, as the free-coins page and the dispenser do.
 * Panels are built closed, with the controlling component on a root outside the part that is
 * switched off. Clicks go through weak references, so a handler does nothing once its target is
 * gone.
 */
#include "game/economy/rewards/RewardsView.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/CoinReward.h"
#include "game/economy/rewards/CoinsButton.h"
#include "game/economy/rewards/DispenserPanel.h"
#include "game/economy/rewards/ExternalURLReward.h"
#include "game/economy/rewards/FreeCoinsPanel.h"
#include "game/economy/rewards/MiniGamesReward.h"
#include "game/economy/rewards/PurchasePanel.h"
#include "game/economy/rewards/WatchAdReward.h"
#include "game/ui/UiBuild.h"

namespace RewardsView {

namespace {
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CARD{1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 BACKDROP{0.1f, 0.08f, 0.2f, 0.55f};
const glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 COUNTER_SIZE{230.0f, 90.0f};
/// Its top-right corner: left of the level button (140 wide, its own corner at 154, 94 from the
/// screen's), high up, clear of the rows of a panel opened in the middle.
constexpr glm::vec2 COUNTER_HOME{-154.0f - 140.0f - 20.0f, -30.0f};
/// The flying coin starts below and left of the counter and flies up into its coin.
constexpr glm::vec2 COIN_START{-160.0f, -230.0f};

/// What a task row needs from its task.
struct Row {
    // Name of the row's element in the hierarchy; it is not shown to the player.
    const char* name;
    // Phrase key for the row's text, not the text itself; `notNow` is a key too.
    const char* label;
    const char* icon;
    /// The sign shown while the task cannot be done.
    const char* notNow;
    // Offset of the row's centre from the page's centre, up being positive. The rows use 90, -40
    // and -170, so they are 130 apart and, at 116 high, leave a gap of 14.
    float y;
    // Copied into the task's `coins`; 0 for a row that pays nothing itself.
    int coins;
};

// Connects a button to a member function of `target`. The handler keeps a Ref rather than the
// reference it was given and looks it up on each click, so a click after the target is gone is
// ignored instead of calling into a dead object.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    const engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// Adds a bold text that is looked up by `key` and shrinks to stay inside its element, since a
// phrase's length can differ between languages. Callers size the element first, because that box
// is the limit.
engine::LocalizedText& Phrase(engine::GameObject& element, const char* key, float size, glm::vec4 color) {
    return element.AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = size;
        t.color = color;
        t.bold = true;
        t.shrinkToFit = true;
    });
}

// The two elements a panel builder goes on with. Both are plain references to objects that belong
// to the hierarchy, so this struct can be thrown away after building.
struct PanelParts {
    /// Switched on while the panel shows (closed as built).
    engine::GameObject& panel;
    engine::GameObject& card;
};

/// A dimmed screen with a rounded card in the middle.
PanelParts PanelCard(engine::GameObject& root, glm::vec2 size) {
    // The dimmed layer is a child of `root` and not `root` itself. The panel's component goes on
    // `root`, so it stays on an active object while this layer is off.
    engine::RectTransform& panel = UiBuild::Fill(root, "Panel");
    UiBuild::Picture(panel.Host(), BACKDROP);
    engine::RectTransform& card = UiBuild::Element(panel.Host(), "Card", CENTRE, size);
    UiBuild::Picture(card.Host(), CARD, 48.0f).outlineWidth = 6.0f;
    panel.Host().SetActive(false);
    return {panel.Host(), card.Host()};
}

/// A task's row: its icon, what to do, and on the right either its reward or its "not now" sign.
template <class Task>
Task& TaskRow(engine::GameObject& page, const Row& row) {
    // Places a row 780 wide. From the left, the icon covers 28 to 120 and the label 140 to 470;
    // from the right, the price covers 552 to 752 and the sign 522 to 752. The label therefore
    // ends 52 short of the wider of the two right-hand boxes, and widening it eats into that gap.
    engine::RectTransform& rect = UiBuild::Element(page, row.name, CENTRE, {780, 116}, {0, row.y});
    UiBuild::Picture(rect.Host(), {0.55f, 0.82f, 0.98f, 1.0f}, 58.0f).outlineWidth = 4.0f;
    engine::Button& button = rect.Host().AddComponent<engine::Button>();
    // Side-anchored elements are placed by their own left (or right) edge.
    engine::RectTransform& icon = UiBuild::Element(rect.Host(), "Icon", {0.0f, 0.5f}, {92, 92}, {28, 0});
    UiBuild::Picture(icon.Host(), WHITE, 0.0f, row.icon);
    engine::RectTransform& label = UiBuild::Element(rect.Host(), "Label", {0.0f, 0.5f}, {330, 80}, {140, 0});
    Phrase(label.Host(), row.label, 40.0f, INK).alignment = engine::TextAnchor::MiddleLeft;

    engine::RectTransform& price = UiBuild::Element(rect.Host(), "Price", {1.0f, 0.5f}, {200, 84}, {-28, 0});
    UiBuild::Picture(price.Host(), {1.0f, 0.85f, 0.3f, 1.0f}, 42.0f, "").outlineWidth = 4.0f;
    // Inside the 200 wide price box the coin covers 14 to 78 and the amount 82 to 192, so a bigger
    // coin or amount needs a wider box.
    engine::RectTransform& coin = UiBuild::Element(price.Host(), "Coin", {0.0f, 0.5f}, {64, 64}, {14, 0});
    UiBuild::Picture(coin.Host(), WHITE, 0.0f, "art/ui/coin.svg");
    engine::RectTransform& amount = UiBuild::Element(price.Host(), "Amount", {0.0f, 0.5f}, {110, 70}, {82, 0});
    // Left empty here: the amount is written from the task's `coins`, so the number lives in one
    // place.
    engine::Text& amountText = UiBuild::Label(amount.Host(), "", 44.0f, INK);

    engine::RectTransform& claimed = UiBuild::Element(rect.Host(), "Claimed", {1.0f, 0.5f}, {230, 84}, {-28, 0});
    UiBuild::Picture(claimed.Host(), {0.86f, 0.86f, 0.9f, 1.0f}, 42.0f);
    engine::RectTransform& sign = UiBuild::Element(claimed.Host(), "Sign", CENTRE, {206, 70});
    Phrase(sign.Host(), row.notNow, 32.0f, INK);
    // The sign and the price share the same right-hand spot, so only one may be on at a time. A
    // row starts out with the price showing.
    claimed.Host().SetActive(false);

    // Works for a task class that has the RewardTask fields. The component is added after the
    // elements above because its setup stores references to them.
    Task& task = rect.Host().AddComponent<Task>([&](Task& t) {
        t.coins = row.coins;
        t.price = &price.Host();
        t.claimed = &claimed.Host();
        t.pirceUI = &amountText;
        t.button = &button;
    });
    return task;
}
}  // namespace

// Builds two nested elements of the same size: `CoinsHome` marks the counter's place and
// `CoinsButton` inside it is the visible counter. The behaviour gets both, the home as
// `baseParent` and the counter as `coinButton`, so the home position is kept apart from the
// element that can be moved.
CoinsButton& BuildCoinCounter(engine::GameObject& uiCanvas) {
    engine::RectTransform& home = UiBuild::Element(uiCanvas, "CoinsHome", {1.0f, 1.0f}, COUNTER_SIZE, COUNTER_HOME);
    engine::RectTransform& counter = UiBuild::Element(home.Host(), "CoinsButton", CENTRE, COUNTER_SIZE);
    // A corner radius of half the height, 90 / 2 = 45, makes the ends fully round.
    engine::Image& face = UiBuild::Picture(counter.Host(), WHITE, COUNTER_SIZE.y / 2);
    face.outlineWidth = 5.0f;
    face.outlineColor = INK;
    engine::RectTransform& icon = UiBuild::Element(counter.Host(), "Coin", {0.0f, 0.5f}, {76, 76}, {8, 0});
    UiBuild::Picture(icon.Host(), WHITE, 0.0f, "art/ui/coin.svg");
    engine::RectTransform& digits = UiBuild::Element(counter.Host(), "Count", {0.0f, 0.5f}, {130, 70}, {88, 0});
    engine::Text& text = UiBuild::Label(digits.Host(), "0", 46.0f, INK);
    // The digits have 130 units, from 88 to 218 of the counter's 230; a long total shrinks instead
    // of running over the edge.
    text.shrinkToFit = true;
    engine::Button& button = counter.Host().AddComponent<engine::Button>();

    // A child of the counter, so COIN_START is measured from the counter's centre and moves along
    // with it. It is off until a reward needs it.
    engine::RectTransform& flying = UiBuild::Element(counter.Host(), "FlyingCoin", CENTRE, {70, 70}, COIN_START);
    UiBuild::Picture(flying.Host(), WHITE, 0.0f, "art/ui/coin.svg");
    flying.Host().SetActive(false);
    CoinReward& reward = counter.Host().AddComponent<CoinReward>([&](CoinReward& r) {
        r.coin = &flying;
        r.target = &icon;
    });
    // Added after CoinReward because it holds a reference to it.
    CoinsButton& coins = counter.Host().AddComponent<CoinsButton>([&](CoinsButton& c) {
        c.text = &text;
        c.coinReward = &reward;
        c.baseParent = &home;
        c.coinButton = &counter;
    });
    OnClick(button, coins, &CoinsButton::OnClickHandle);
    return coins;
}

PurchasePanel& BuildCoinsPanel(engine::GameObject& panelCanvas, ParentalGate& gate) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "PurchasePanel");
    const PanelParts parts = PanelCard(root.Host(), {900, 620});
    // The top of the 900 wide card is shared by three things: the coin spot from 28 to 258, the
    // title from 280 to 620 and the close button from 770 to 880. Changing one width means
    // checking its neighbours.
    engine::RectTransform& title = UiBuild::Element(parts.card, "Title", {0.5f, 1.0f}, {340, 80}, {0, -30});
    Phrase(title.Host(), "FreeCoins", 54.0f, INK);
    // An empty place of exactly the counter's size, handed to the panel as `coinTransform`.
    engine::RectTransform& coinSpot = UiBuild::Element(parts.card, "CoinSpot", {0.0f, 1.0f}, COUNTER_SIZE, {28, -24});

    engine::GameObject& page = UiBuild::Fill(parts.card, "FreeCoinsPage").Host();
    TaskRow<WatchAdReward>(page, {"WatchVideoTask", "FreeCoins_WatchVideo", "art/ui/video.svg", "FreeCoins_NoVideoNow", 90, 30});
    ExternalURLReward& visit = TaskRow<ExternalURLReward>(page, {"VisitLinkTask", "FreeCoins_VisitLink", "art/ui/link.svg", "FreeCoins_Done", -40, 40});
    // These fields exist only on this task, so they are filled in after the shared row builder
    // returns. The link is made absolute because a file URL cannot be relative to the working
    // directory.
    visit.id = "HowToPlay";
    // One of the game's own pages: the grown-up sees how the game is played.
    visit.link = "file://" + std::filesystem::absolute(panelCanvas.GetRuntime().GetAssets().Root() / "help/how-to-play.html").string();
    visit.icon = "art/ui/link.svg";
    visit.gate = &gate;
    MiniGamesReward& games =
        TaskRow<MiniGamesReward>(page, {"MiniGamesTask", "FreeCoins_PlayGames", "art/ui/minigames.svg", "FreeCoins_ComingSoon", -170, 0});
    // The games pay their own coins: the row shows a coin, no amount.
    if (engine::Text* none = games.pirceUI.Get()) none->Host().SetActive(false);
    // With the reference cleared the task has no amount text to write to, while the price box
    // keeps its coin picture.
    games.pirceUI = nullptr;
    // The page starts off; its own component, added next, holds it as `Panel`.
    page.SetActive(false);

    // Made after its rows, so it finds them.
    FreeCoinsPanel& freeCoins = page.AddComponent<FreeCoinsPanel>([&](FreeCoinsPanel& f) { f.Panel = &page; });
    const engine::Ref<FreeCoinsPanel> panelRef(&freeCoins);
    // The rows are found through their common base class, so a new row added above is connected
    // without more code here. The page is already off at this point, hence the `true`, which takes
    // in inactive objects.
    for (RewardTask* task : page.GetComponentsInChildren<RewardTask>(true)) {
        const engine::Ref<RewardTask> taskRef(task);
        // The click goes to the page's EarnReward with the task as argument, not straight to the
        // task, so starting a task has a single way in.
        if (engine::Button* button = task->button.Get())
            button->onClick.Subscribe(&freeCoins, [panelRef, taskRef] {
                if (FreeCoinsPanel* p = panelRef.Get()) p->EarnReward(taskRef.Get());
            });
    }

    engine::Button& close = UiBuild::RoundButton(parts.card, "CloseButton", {1.0f, 1.0f}, 110, {-20, -20}, "art/ui/close.svg");
    // Sits on the root, while `Panel` is the dimmed layer below it that gets switched.
    PurchasePanel& purchase = root.Host().AddComponent<PurchasePanel>([&](PurchasePanel& p) {
        p.defaultPanel = &freeCoins;
        p.Panel = &parts.panel;
        p.coinTransform = &coinSpot;
    });
    OnClick(close, purchase, &PurchasePanel::Close);
    return purchase;
}

DispenserPanel& BuildDispenser(engine::GameObject& panelCanvas) {
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "DispenserPanel");
    const PanelParts parts = PanelCard(root.Host(), {1080, 600});
    engine::RectTransform& pick = UiBuild::Element(parts.card, "PickOne", {0.5f, 1.0f}, {700, 90}, {0, -40});
    Phrase(pick.Host(), "Dispenser_PickOne", 58.0f, INK);
    // Takes the same place as the "pick one" line, so it starts off and the two must not show
    // together.
    engine::RectTransform& won = UiBuild::Element(parts.card, "CoinsWon", {0.5f, 1.0f}, {700, 90}, {0, -40});
    engine::LocalizedText& wonText = Phrase(won.Host(), "Dispenser_CoinsWon", 62.0f, {0.86f, 0.45f, 0.05f, 1.0f});
    // Gives the phrase's placeholder a value before anything has been won.
    wonText.args = {"0"};
    won.Host().SetActive(false);

    constexpr float CARD_W = 210.0f, CARD_H = 300.0f, GAP = 40.0f;
    std::vector<DispenserButton*> cards;
    // Centres four cards around the middle: (i - 1.5) * 250 gives x = -375, -125, 125 and 375.
    // With cards 210 wide the row runs from -480 to 480, leaving 60 on each side of the 1080 wide
    // panel. Another number of cards needs a new 1.5, which is half of the count less one.
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * (CARD_W + GAP);
        engine::RectTransform& slot = UiBuild::Element(parts.card, "Card" + std::to_string(i + 1), CENTRE, {CARD_W, CARD_H}, {x, -40});
        UiBuild::Picture(slot.Host(), WHITE, 0.0f, "art/ui/card_back.svg");
        engine::Button& button = slot.Host().AddComponent<engine::Button>();
        engine::RectTransform& face = UiBuild::Fill(slot.Host(), "Face");
        UiBuild::Picture(face.Host(), WHITE, 0.0f, "art/ui/card_face.svg");
        // The face lies over the card's back and is hidden by transparency, not switched off, so
        // it can be faded in through `rewardGroup`.
        engine::CanvasGroup& faceGroup = face.Host().AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0.0f; });
        engine::RectTransform& figures = UiBuild::Element(face.Host(), "Amount", CENTRE, {170, 100}, {0, -62});
        engine::Text& amount = UiBuild::Label(figures.Host(), "", 76.0f, WHITE);
        amount.outlineWidth = 3.0f;
        amount.outlineColor = INK;
        DispenserButton& card = slot.Host().AddComponent<DispenserButton>([&](DispenserButton& b) {
            b.text = &amount;
            b.rewardGroup = &faceGroup;
            b.btn = &button;
        });
        OnClick(button, card, &DispenserButton::OnClickHandle);
        cards.push_back(&card);
    }

    // Made after its cards, so it finds them.
    DispenserPanel& dispenser = root.Host().AddComponent<DispenserPanel>([&](DispenserPanel& d) {
        d.pickOneText = &pick.Host();
        // Passed as the text component rather than its element, as the line above is, because its
        // `args` carry the amount.
        d.coinsWonText = &wonText;
        d.Panel = &parts.panel;
        d.icon = "art/ui/coin_pile.svg";
        d.flipClip = engine::AudioClip::Load("sounds/ui/card_flip.wav");
        d.winClip = engine::AudioClip::Load("sounds/ui/prize.wav");
    });
    // Cards and panel refer to each other. The panel has to be made after the cards, so their link
    // back can only be set in this second pass.
    for (DispenserButton* card : cards) card->panel = &dispenser;
    return dispenser;
}

}  // namespace RewardsView
