/*
 * Shows the levels as a ladder of buttons with a figure standing on the current one. At start the
 * buttons get their rewards and unlocks, and from then on level announcements drive the panel:
 * icons change, and a level-up opens the ladder, walks the figure and shows the gifts when it
 * arrives. The scene to go to next is chosen at the level-up but loaded when the panel closes, so
 * `showSceneAfter` carries the choice between the two.
 */
#include "game/progress/LevelLadderPanel.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/foundation/providers/IItemUnlocks.h"
#include "game/foundation/providers/IItemsUnlockPanel.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/LevelRewards.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void LevelLadderPanel::OnCreate() {
    BasePanel<LevelLadderPanel>::OnCreate();
    CollectButtons();
}

void LevelLadderPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void LevelLadderPanel::OnStart() {
    // The buttons are filled in before the first announcement can arrive, because `ShowLevelUp`
    // picks icons by the level each button carries.
    SetLevelUnlockItems();
    levelUp_ = LevelProgress::OnLevelUp().Listen(this, &LevelLadderPanel::ShowLevelUp);
    // A ladder made after the level was announced still shows it.
    if (LevelProgress::PlayerLevel() > 0) ShowLevelUp(LevelProgress::PlayerLevel(), false);
}

void LevelLadderPanel::CollectButtons() {
    levelUnlockButtons.clear();
    if (engine::GameObject* parent = buttonsParent.Get())
        for (LevelUnlockButton* button : parent->GetComponentsInChildren<LevelUnlockButton>(true)) levelUnlockButtons.emplace_back(button);
}

// Takes an index from zero, so level n is at n - 1. Callers must expect null, for an index off the
// ladder as well as for a button that is gone.
LevelUnlockButton* LevelLadderPanel::GetLevelUnlockBtn(int i) const {
    if (i < 0 || i >= static_cast<int>(levelUnlockButtons.size())) return nullptr;
    return levelUnlockButtons[static_cast<std::size_t>(i)].Get();
}

void LevelLadderPanel::SetLevelUnlockItems() {
    CollectButtons();
    std::size_t gift = 0;
    for (std::size_t k = 0; k < levelUnlockButtons.size(); ++k) {
        LevelUnlockButton* button = levelUnlockButtons[k].Get();
        if (!button) continue;
        // A button's place among the children decides its level: the first is level 1.
        const int n = static_cast<int>(k) + 1;
        const int amount = LevelRewards::CompletionAmount(n);
        if (LevelRewards::HasBonus(n)) {
            // The first gift level takes the second picture, and the pictures cycle.
            std::string picture;
            if (!giftsSprite.empty()) {
                // With three pictures the gift levels take 1, 2, 0, 1 and so on; with a single one
                // the remainder is 0 each time.
                gift = (gift + 1) % giftsSprite.size();
                picture = giftsSprite[gift];
            }
            button->SetProperties(n, amount, true, picture);
        } else if (n == LevelRewards::BIRTHDAY_LEVEL) {
            button->SetProperties(n, amount, false, birthdaySprite);
        } else {
            button->SetProperties(n, amount, false, "");
        }
        // Levels already reached lose their bonus picture here, as the walk to a step does it just
        // for that step.
        if (LevelProgress::PlayerLevel() >= n) button->DisableBonusSprite();
    }
    AddCatalogueUnlocks();
}

void LevelLadderPanel::AddCatalogueUnlocks() {
    const IItemUnlocks* catalogue = GetRuntime().Get<IItemUnlocks>();
    if (!catalogue) return;
    for (const LevelUnlock& item : catalogue->LevelUnlocks()) {
        // A level of 0 or less, or one above the top, finds no button and ends in the warning
        // below.
        if (LevelUnlockButton* button = GetLevelUnlockBtn(item.level - 1)) {
            button->AddLevelUnlockButton(item);
            continue;
        }
        engine::Log::Warning("ladder", "item '" + item.itemId + "' unlocks at level " + std::to_string(item.level) +
                                           ", which the ladder does not have; it is left off the ladder");
    }
}

// Handles three cases: an announcement without a level-up places the figure silently, a level-up
// to a level below 2 goes home at once, and any other opens the ladder and leaves the scene change
// to its closing.
void LevelLadderPanel::ShowLevelUp(int i, bool isLevelUp) {
    lastLevelPos = i;
    UpdateLevelIcon(i);
    if (!isLevelUp) {
        // The figure waits on the level announced, so that the next level-up walks it up from there.
        StandFigureOn(StandingStep());
        showSceneAfter = ShowSceneAfterLevelUp::NONE;
        return;
    }
    if (i < 2) {
        // Started over: straight back home.
        MovePlayerToLevelIcon(false, {});
        // Must be set before the panel closes, since `ClosePanel` reads it to decide which scene
        // to load.
        showSceneAfter = ShowSceneAfterLevelUp::START;
        ClosePanel();
        return;
    }
    ShowStatusPanel(true);
    const MySceneManager* scenes = MySceneManager::Instance();
    // Without a scene manager the birthday counts as not seen. From the birthday level on, each
    // level-up leads to that scene until it has been opened once.
    const bool birthdaySeen = scenes && scenes->OpenedForFirstTime(BIRTHDAY_SCENE);
    showSceneAfter = i < LevelRewards::BIRTHDAY_LEVEL || birthdaySeen ? ShowSceneAfterLevelUp::START : ShowSceneAfterLevelUp::BIRTHDAY;
}

void LevelLadderPanel::UpdateLevelIcon(int i) {
    for (const auto& ref : levelUnlockButtons) {
        LevelUnlockButton* button = ref.Get();
        if (!button) continue;
        const int n = button->GetLevelID();
        if (n == i)
            button->UpdateIcon(currentLevelSprite, true);
        else
            button->UpdateIcon(n < i ? levelCompletedSprite : lockedLevelSprite, false);
    }
}

void LevelLadderPanel::ShowStatusPanel(bool isLevelUp) {
    OpenPanel();
    HideItems();
    if (isLevelUp)
        MovePlayerToLevelIcon(true, [ref = engine::Ref<LevelLadderPanel>(this)] {
            if (LevelLadderPanel* ladder = ref.Get()) ladder->ShowItemsUnlockPanel();
        });
    else
        MovePlayerToLevelIcon(false, {});
}

LevelUnlockButton* LevelLadderPanel::StandingStep() const {
    // With five buttons and a limit no lower than that, `last` is 4: level 9 stands on the fifth
    // button and level 0 on the first. An empty ladder gives -1, which has to be caught before the
    // clamp, whose upper bound may not lie below its lower one.
    const int last = std::min<int>(LAST_STANDING_BUTTON, static_cast<int>(levelUnlockButtons.size())) - 1;
    return last >= 0 ? GetLevelUnlockBtn(std::clamp(lastLevelPos - 1, 0, last)) : nullptr;
}

std::optional<glm::vec3> LevelLadderPanel::FigureTarget(const LevelUnlockButton* button) {
    // The step's anchored position serves as the figure's local position, so both have to be
    // measured from the same point. A step at height 100 that is 80 high puts the figure at 180.
    const engine::RectTransform* step = button ? button->Host().GetComponent<engine::RectTransform>() : nullptr;
    if (!step) return std::nullopt;
    // The figure stands on top of the button.
    return glm::vec3{step->anchoredPosition.x, step->anchoredPosition.y + step->sizeDelta.y, 0.0f};
}

void LevelLadderPanel::StandFigureOn(const LevelUnlockButton* button) {
    engine::RectTransform* figure = playerObj.Get();
    const std::optional<glm::vec3> target = FigureTarget(button);
    if (!figure || !target) return;
    // A walk still running would carry the figure off the spot it is put on here.
    engine::Tween::KillTweensOf(figure->Host().transform);
    figure->Host().transform.LocalPosition(*target);
}

// Runs `act` at the end of an animated walk, and at once when the move is instant or there is no
// figure or step, so what follows a level-up does not hang on the figure being there.
void LevelLadderPanel::MovePlayerToLevelIcon(bool animate, std::function<void()> act) {
    LevelUnlockButton* button = StandingStep();
    engine::RectTransform* figure = playerObj.Get();
    const std::optional<glm::vec3> target = FigureTarget(button);
    if (!target || !figure) {
        if (act) act();
        return;
    }
    ScrollTo(target->y, figure->ParentRect().Size().y);
    // The button cannot be null from here on, since a target exists only for a button.
    GetRuntime().GetTrace().Write("ladder_walk", {{"level", lastLevelPos}, {"button", button->GetLevelID()}, {"animate", animate}});
    if (animate) {
        engine::Tween::KillTweensOf(figure->Host().transform);
        engine::Tween::LocalMove(figure->Host().transform, *target, WALK_SECONDS).OnComplete(std::move(act));
    } else {
        StandFigureOn(button);
        if (act) act();
    }
    button->DisableBonusSprite();
}

void LevelLadderPanel::ScrollTo(float y, float contentHeight) {
    engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* view = scroll ? scroll->Host().GetComponent<engine::RectTransform>() : nullptr;
    if (!view) return;
    // `y` is measured from the middle of the content; the figure's step comes to the middle of
    // the view, or as near as the ends of the ladder allow.
    const float travel = contentHeight - view->Size().y;
    // The content fits into the view, so there is nothing to scroll, and the division below would
    // have no positive divisor.
    if (travel <= 0.0f) return;
    // For content 2000 high in a view of 600 the travel is 1400: a step at 200 gives (200 + 1000 -
    // 300) / 1400, about 0.64, while one at -900 falls below zero and stays at the lower end.
    scroll->VerticalNormalizedPosition(glm::clamp((y + contentHeight * 0.5f - view->Size().y * 0.5f) / travel, 0.0f, 1.0f));
}

void LevelLadderPanel::ShowItemsUnlockPanel() {
    // Here a level above the ladder shows nothing, although the figure then stands on the last
    // step it may use.
    if (lastLevelPos < 1 || lastLevelPos > static_cast<int>(levelUnlockButtons.size())) return;
    if (const LevelUnlockButton* button = GetLevelUnlockBtn(lastLevelPos - 1)) ShowItems(*button);
}

void LevelLadderPanel::ShowItems(const LevelUnlockButton& button) {
    // A registered details panel is shown even for a level without gifts. The ladder's own box is
    // the fallback, and it reports false when it has nothing to show.
    if (IItemsUnlockPanel* details = GetRuntime().Get<IItemsUnlockPanel>())
        details->Show({button.GetLevelID(), button.GetLevelCompletionAmount(), button.HasBonus(), button.iapObjects});
    else if (!ShowGiftsBox(button))
        return;
    if (!button.iapObjects.empty())
        GetRuntime().GetTrace().Write("ladder_gifts", {{"level", button.GetLevelID()}, {"items", button.iapObjects.size()}});
}

bool LevelLadderPanel::ShowGiftsBox(const LevelUnlockButton& button) {
    HideItems();
    engine::GameObject* box = giftsPanel.Get();
    if (button.iapObjects.empty() || !box) return false;
    if (engine::LocalizedText* title = giftsTitle.Get()) title->SetParams("Ladder_GiftsOfLevel", {std::to_string(button.GetLevelID())});
    for (std::size_t s = 0; s < giftSlots.size(); ++s) {
        engine::Image* slot = giftSlots[s].Get();
        if (!slot) continue;
        // Slots beyond the gifts are switched off, so none keeps a picture from an earlier level.
        // With three slots and four gifts the first three are shown.
        const bool filled = s < button.iapObjects.size();
        slot->Host().SetActive(filled);
        if (filled) slot->sprite = button.iapObjects[s].picture;
    }
    box->SetActive(true);
    return true;
}

void LevelLadderPanel::HideItems() {
    if (IItemsUnlockPanel* details = GetRuntime().Get<IItemsUnlockPanel>()) details->Hide();
    if (engine::GameObject* box = giftsPanel.Get()) box->SetActive(false);
}

void LevelLadderPanel::ClosePanel() {
    BasePanel<LevelLadderPanel>::ClosePanel();
    HideItems();
    // Taken and cleared before the scene is loaded, so closing the panel again does not load it a
    // second time.
    const ShowSceneAfterLevelUp next = showSceneAfter;
    showSceneAfter = ShowSceneAfterLevelUp::NONE;
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes || next == ShowSceneAfterLevelUp::NONE) return;
    scenes->LoadScene(next == ShowSceneAfterLevelUp::BIRTHDAY ? BIRTHDAY_SCENE : MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}
