/*
 * Builds the level details panel in code and connects it to UnlockItemsPanel. Build creates a root
 * that carries the panel component and, below it, the part that is shown and hidden; the helpers
 * add the headers, the reward row and the item area to the card and hand back references to what
 * the panel drives. Those references are copied into the panel's fields while the component is
 * being added. The close and arrow buttons are wired last, since their handlers need the finished
 * panel.
 */
#include "game/economy/unlocks/UnlockItemsPanelView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/unlocks/ItemUnlockButton.h"
#include "game/economy/unlocks/UnlockItemsPanel.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/ComingSoonBadge.h"

namespace UnlockItemsPanelView {

namespace {
/// Wide enough that the coin counter in its top-left corner stays clear of the level's ribbon.
constexpr glm::vec2 CARD{960, 620};
// Centred on the 960 wide card, a ribbon leaves (960 - 420) / 2 = 270 on each side, which has to
// hold the coin counter's 230 and its inset of 24. Widen it only together with CARD.
constexpr glm::vec2 HEADER{420, 102};
/// The coin counter's own size (it is centred in its spot).
constexpr glm::vec2 COIN_SPOT{230, 90};
// Side of the square item frame. The icon, the badge, the name's width and the arrows' distance
// are all worked out from it, so the item area scales as one.
constexpr float ITEM = 220.0f;
const glm::vec4 INK{0.24f, 0.18f, 0.3f, 1.0f};
const glm::vec4 CREAM{1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 DIM{0.1f, 0.06f, 0.16f, 0.45f};

// The handler keeps a Ref and looks the target up again on each click, so a click that comes after
// the target is gone does nothing instead of calling through a dead pointer.
template <class C, class M>
void OnClick(engine::Button& button, C& target, M action) {
    engine::Ref<C> ref(&target);
    button.onClick.Subscribe(&target, [ref, action] {
        if (C* c = ref.Get()) (c->*action)();
    });
}

// Adds a child with one line of bold localized text. `key` may be empty, as for the item's name,
// whose text is handed to ItemUnlockButton.
engine::LocalizedText& Phrase(engine::GameObject& parent, const std::string& name, const char* key, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset, float fontSize) {
    engine::RectTransform& rect = UiBuild::Element(parent, name, anchor, size, offset);
    return rect.Host().AddComponent<engine::LocalizedText>([&](engine::LocalizedText& t) {
        t.key = key;
        t.fontSize = fontSize;
        t.color = INK;
        t.bold = true;
        // Each is one line: the level's name on its ribbon, a reward beside its coin.
        t.wrap = false;
        // With wrapping off, a long translation can stay within `size` only by getting smaller, so
        // `fontSize` is the largest size and not a fixed one.
        t.shrinkToFit = true;
    });
}

/// A ribbon with the level's name on it.
engine::GameObject& Header(engine::GameObject& card, const std::string& name, const std::string& art,
                           std::vector<engine::Ref<engine::LocalizedText>>& levelTexts) {
    engine::RectTransform& header = UiBuild::Element(card, name, {0.5f, 1.0f}, HEADER, {0, -30});
    // The art is stretched to fill HEADER exactly, whatever its own proportions.
    UiBuild::Picture(header.Host(), {1, 1, 1, 1}, 0.0f, art).preserveAspect = false;
    // Both headers add their text to the same list, so the panel can set the level on the two
    // ribbons without knowing which one is showing.
    levelTexts.emplace_back(&Phrase(header.Host(), "Level", "Level", {0.5f, 0.5f}, {320, 80}, {0, -2}, 50.0f));
    return header.Host();
}

// References to objects the scene owns. Build uses them at once to fill the panel's Refs; the
// struct itself keeps nothing alive.
struct Reward {
    engine::RectTransform& row;
    engine::Image& coin;
    engine::LocalizedText& toEarn;
    engine::LocalizedText& earned;
    engine::Text& bonus;
};

/// The coin, what the level pays, and its bonus, laid out in a row when shown.
Reward RewardRow(engine::GameObject& card) {
    // The children are all placed at the row's centre, on top of each other, and get their real
    // places only when the row is laid out. That is why the row itself is handed to the panel too.
    engine::RectTransform& row = UiBuild::Element(card, "Reward", {0.5f, 1.0f}, {600, 70}, {0, -150});
    engine::RectTransform& coinRect = UiBuild::Element(row.Host(), "Coin", {0.5f, 0.5f}, {72, 72});
    engine::Image& coin = UiBuild::Picture(coinRect.Host(), {1, 1, 1, 1}, 0.0f, "art/ui/coin.svg");
    engine::LocalizedText& toEarn = Phrase(row.Host(), "ToEarn", "LevelReward_ToEarn", {0.5f, 0.5f}, {260, 70}, {}, 40.0f);
    engine::LocalizedText& earned = Phrase(row.Host(), "Earned", "LevelReward_Earned", {0.5f, 0.5f}, {260, 70}, {}, 40.0f);
    engine::RectTransform& bonusRect = UiBuild::Element(row.Host(), "Bonus", {0.5f, 0.5f}, {90, 70});
    engine::Text& bonus = UiBuild::Label(bonusRect.Host(), "", 40.0f, {0.85f, 0.35f, 0.1f, 1.0f});
    bonus.bold = true;
    return {row, coin, toEarn, earned, bonus};
}

// The parts of the item area that the panel switches or calls, borrowed in the same way as those
// in Reward.
struct Items {
    engine::GameObject& area;
    engine::GameObject& unlocked;
    engine::GameObject& unlockables;
    ItemUnlockButton& item;
    engine::Button& next;
    engine::Button& prev;
};

/// The caption, the item shown (a tap offers it) and the arrows on either side.
Items ItemArea(engine::GameObject& card) {
    // Rises from the card's bottom to 20 + 380 = 400 of its 620. The reward row ends 150 + 70 =
    // 220 below the top, so the two just meet; making either taller makes them overlap.
    engine::RectTransform& area = UiBuild::Element(card, "Items", {0.5f, 0.0f}, {CARD.x, 380}, {0, 20});
    // The two captions share one spot, so only one of them should be active at a time.
    engine::LocalizedText& unlocked = Phrase(area.Host(), "Unlocked", "Unlocks_ItemsUnlocked", {0.5f, 1.0f}, {600, 56}, {0, 0}, 36.0f);
    engine::LocalizedText& unlockables = Phrase(area.Host(), "Unlockables", "Unlocks_ItemsToUnlock", {0.5f, 1.0f}, {600, 56}, {0, 0}, 36.0f);
    // The extra 60 below the square frame makes room for the name, which is 56 high.
    engine::RectTransform& frame = UiBuild::Element(area.Host(), "Item", {0.5f, 0.5f}, {ITEM, ITEM + 60}, {0, -30});
    engine::RectTransform& back = UiBuild::Element(frame.Host(), "Frame", {0.5f, 1.0f}, {ITEM, ITEM});
    UiBuild::Picture(back.Host(), {1, 1, 1, 1}, 0.0f, "art/unlocks/item_frame.svg").preserveAspect = false;
    engine::RectTransform& icon = UiBuild::Element(back.Host(), "Icon", {0.5f, 0.5f}, {ITEM * 0.68f, ITEM * 0.68f}, {0, -6});
    // Starts without art. The picture is given to ItemUnlockButton below, and it keeps its
    // proportions because item pictures, unlike the frame, must not be stretched.
    engine::Image& picture = UiBuild::Picture(icon.Host(), {1, 1, 1, 1}, 0.0f, "");
    picture.preserveAspect = true;
    engine::LocalizedText& name = Phrase(frame.Host(), "Name", "", {0.5f, 0.0f}, {ITEM + 120, 56}, {0, 0}, 34.0f);
    engine::Button& tap = frame.Host().AddComponent<engine::Button>();
    ComingSoonBadge& soon = ComingSoonBadge::Add(back.Host(), "", {ITEM * 0.6f, ITEM * 0.6f});
    ItemUnlockButton& item = frame.Host().AddComponent<ItemUnlockButton>([&](ItemUnlockButton& b) {
        b.image = &picture;
        b.text = &name;
        b.comingSoon = &soon;
    });
    OnClick(tap, item, &ItemUnlockButton::OnClickHandle);
    // The arrows' centres lie 220 / 2 + 110 = 220 from the middle. With a width of 96 their inner
    // edges are at 172, which leaves 62 to the frame's edge at 110.
    engine::Button& prev = UiBuild::RoundButton(area.Host(), "PrevButton", {0.5f, 0.5f}, 96, {-ITEM / 2 - 110, -20}, "art/ui/back.svg");
    engine::Button& next = UiBuild::RoundButton(area.Host(), "NextButton", {0.5f, 0.5f}, 96, {ITEM / 2 + 110, -20}, "art/ui/back.svg");
    // Mirrors the back arrow, so one drawing serves both directions.
    next.Host().transform.LocalScale({-1.0f, 1.0f, 1.0f});
    return {area.Host(), unlocked.Host(), unlockables.Host(), item, next, prev};
}
}  // namespace

UnlockItemsPanel& Build(engine::GameObject& panelCanvas) {
    // The component goes on `root` and only the child `shown` is switched off, so closing the
    // panel does not deactivate the object the component lives on.
    engine::RectTransform& root = UiBuild::Fill(panelCanvas, "UnlockItemsPanel");
    engine::RectTransform& shown = UiBuild::Fill(root.Host(), "Panel");
    // The ladder behind stays in sight but out of reach.
    UiBuild::Picture(shown.Host(), DIM);
    engine::RectTransform& card = UiBuild::Element(shown.Host(), "Card", {0.5f, 0.5f}, CARD);
    UiBuild::Picture(card.Host(), CREAM, 48.0f).outlineWidth = 6.0f;
    // Filled by the two Header calls and then moved into the panel, so both headers have to be
    // built before the component is added, and the list must not be used after that.
    std::vector<engine::Ref<engine::LocalizedText>> levelTexts;
    engine::GameObject& locked = Header(card.Host(), "LockedHeader", "art/unlocks/header_locked.svg", levelTexts);
    engine::GameObject& reached = Header(card.Host(), "ReachedHeader", "art/unlocks/header_reached.svg", levelTexts);
    const Reward reward = RewardRow(card.Host());
    const Items items = ItemArea(card.Host());
    // Only an empty spot: nothing is drawn here. The panel hands it out through CoinTransform() as
    // the place for the coin counter.
    engine::RectTransform& coins = UiBuild::Element(card.Host(), "CoinCounter", {0.0f, 1.0f}, COIN_SPOT, {24, -24});
    engine::Button& close = UiBuild::RoundButton(card.Host(), "CloseButton", {1.0f, 1.0f}, 100, {-20, -20}, "art/ui/close.svg");
    // Closed before the panel sees it, so it does not count as opened.
    shown.Host().SetActive(false);
    UnlockItemsPanel& panel = root.Host().AddComponent<UnlockItemsPanel>([&](UnlockItemsPanel& p) {
        p.Panel = &shown.Host();
        p.iapObject = &items.item;
        p.lockedItemsPanel = &locked;
        p.unlockItemsPanel = &reached;
        p.levelTexts = std::move(levelTexts);
        p.unlockedText = &items.unlocked;
        p.unlockablesText = &items.unlockables;
        p.unlockablesObjPanel = &items.area;
        p.pointsTextEarnVal = &reward.toEarn;
        p.pointsTextEarnedVal = &reward.earned;
        p.bonusText = &reward.bonus;
        p.pointImage = &reward.coin;
        p.rewardRow = &reward.row;
        p.nextBtn = &items.next;
        p.prevBtn = &items.prev;
        p.coinTransform = &coins;
    });
    OnClick(close, panel, &UnlockItemsPanel::ClosePanel);
    OnClick(items.next, panel, &UnlockItemsPanel::ShowNext);
    OnClick(items.prev, panel, &UnlockItemsPanel::ShowPrevious);
    return panel;
}

}  // namespace UnlockItemsPanelView
