/*
 * Shows one level's reward and the items it unlocks, and steps through those items with the
 * arrows. Show stores the level, then fills the reward row, the header and the item list from it,
 * and ends by handing item 0 to the buy button. The arrows work from the stored `items` and
 * `index` alone, so each Show replaces both. The run can reach the panel as IItemsUnlockPanel from
 * its creation until it is destroyed.
 */
#include "game/economy/unlocks/UnlockItemsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontCache.h"
#include "game/economy/ItemCatalogue.h"
#include "game/foundation/ExtensionHelper.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/LevelRewards.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

namespace {
constexpr float REWARD_GAP = 20.0f;
const glm::vec4 GREY{0.6f, 0.6f, 0.6f, 1.0f};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void UnlockItemsPanel::OnCreate() {
    BasePanel<UnlockItemsPanel>::OnCreate();
    GetRuntime().Provide<IItemsUnlockPanel>(*this);
}

void UnlockItemsPanel::OnDestroy() { GetRuntime().Withdraw<IItemsUnlockPanel>(*this); }

void UnlockItemsPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void UnlockItemsPanel::Show(const LevelDetails& details) {
    OpenPanel();
    level = details;
    for (const engine::Ref<engine::LocalizedText>& text : levelTexts)
        if (text) text->SetParams("Level", {std::to_string(level.levelID)});
    const int playerLevel = LevelProgress::PlayerLevel();
    ShowReward(playerLevel);
    ShowHeader(playerLevel);
    FindItems();
    index = 0;
    SetActive(unlockablesObjPanel, !items.empty());
    // With no items the button keeps whatever it held before, which is why the whole item area is
    // switched off above.
    if (!items.empty()) ShowUnlockedItem(0);
    GetRuntime().GetTrace().Write("level_details", {{"level", level.levelID}, {"items", items.size()}});
}

void UnlockItemsPanel::Hide() {
    if (IsOpen()) ClosePanel();
}

// With the player at level 5, level 5 gives 4 < 5 and its reward is still to earn; level 4 gives 4
// < 4, which is false, so its reward shows as earned.
void UnlockItemsPanel::ShowReward(int playerLevel) {
    // The reward of the level being played is still to earn.
    const bool toEarn = playerLevel - 1 < level.levelID;
    if (engine::Image* coin = pointImage.Get()) coin->color = toEarn ? GREY : glm::vec4(1.0f);
    // Just one of the two reward texts is left active; the loop compares pointers to switch the
    // other off.
    engine::LocalizedText* shown = toEarn ? pointsTextEarnVal.Get() : pointsTextEarnedVal.Get();
    for (engine::LocalizedText* text : {pointsTextEarnVal.Get(), pointsTextEarnedVal.Get()})
        if (text) text->Host().SetActive(text == shown);
    if (shown) shown->SetParams(shown->key, {std::to_string(level.completionAmount)});
    if (engine::Text* bonus = bonusText.Get()) {
        bonus->SetText(level.hasBonus ? " x " + std::to_string(LevelRewards::BONUS_FACTOR) : "");
        bonus->Host().SetActive(level.hasBonus);
    }
    // Each text as wide as it reads, so the row is centred as a whole.
    for (engine::LocalizedText* text : {pointsTextEarnVal.Get(), pointsTextEarnedVal.Get()})
        if (text) FitWidth(*text, text->Translated());
    if (engine::Text* bonus = bonusText.Get()) FitWidth(*bonus, bonus->GetText());
    // Comes last because the row is laid out from the widths set just above.
    if (engine::RectTransform* row = rewardRow.Get()) ExtensionHelper::AlignItems(*row, REWARD_GAP);
}

// Measures the string at the font size rounded to a whole number, so 40.4 is measured as 40. A
// width that is not positive leaves the rect as it was.
void UnlockItemsPanel::FitWidth(engine::Text& text, const std::string& shown) {
    engine::RectTransform* rect = text.Host().GetComponent<engine::RectTransform>();
    const int width = engine::FontCache::LineWidth(text.bold, static_cast<int>(std::lround(text.fontSize)), shown);
    if (rect && width > 0) rect->sizeDelta.x = static_cast<float>(width);
}

// The limit differs from the one in ShowReward: a player at level 5 sees level 5 under the reached
// header while its coin is still grey.
void UnlockItemsPanel::ShowHeader(int playerLevel) {
    const bool locked = playerLevel < level.levelID;
    SetActive(lockedItemsPanel, locked);
    SetActive(unlockItemsPanel, !locked);
    SetActive(unlockablesText, locked);
    SetActive(unlockedText, !locked);
}

// Keeps the order of the level's own list. An id the catalogue does not know is logged and
// skipped, so `items` can be shorter than `level.items`, or empty.
void UnlockItemsPanel::FindItems() {
    items.clear();
    const ItemCatalogue& catalogue = ItemCatalogue::For(GetRuntime());
    for (const LevelUnlock& unlock : level.items) {
        if (const ItemDefinition* definition = catalogue.Find(unlock.itemId))
            items.push_back(*definition);
        else
            engine::Log::Warning("items", "level " + std::to_string(level.levelID) + " unlocks " + unlock.itemId + ", not in the catalogue");
    }
}

void UnlockItemsPanel::ShowNext() {
    PlayButtonSound();
    ShowUnlockedItem(index + 1);
}

void UnlockItemsPanel::ShowPrevious() {
    PlayButtonSound();
    ShowUnlockedItem(index - 1);
}

void UnlockItemsPanel::ShowUnlockedItem(int i) {
    // An empty list would give std::clamp an upper bound of -1 below its lower bound of 0, which
    // it does not allow.
    if (items.empty()) return;
    // Stops at the ends instead of wrapping: with three items, asking for 3 gives 2 and asking for
    // -1 gives 0.
    index = std::clamp(i, 0, static_cast<int>(items.size()) - 1);
    if (ItemUnlockButton* button = iapObject.Get()) button->SetItem(items[static_cast<std::size_t>(index)]);
    UpdateArrows();
}

// Fewer than two items hide both arrows. Otherwise both stay in sight and the one at its end is
// disabled: with three items at index 0, next works (0 < 2) and previous does not.
void UnlockItemsPanel::UpdateArrows() {
    const int count = static_cast<int>(items.size());
    for (engine::Button* arrow : {nextBtn.Get(), prevBtn.Get()})
        if (arrow) arrow->Host().SetActive(count >= 2);
    if (engine::Button* next = nextBtn.Get()) next->Interactable(index < count - 1);
    if (engine::Button* prev = prevBtn.Get()) prev->Interactable(index > 0);
}
