/*
 * Runs the panel of activities and looks after their progress values. It offers itself to the
 * runtime as the activities provider, resets the values on a level-up and saves them when the game
 * pauses or quits. Choosing an activity goes through the open-yet check, then a possible ad break,
 * and only then to the scene manager. Most work on the values first rebuilds the list of them from
 * the panel's children, so that it matches what is there now.
 */
#include "game/progress/ActivitiesManagerPanel.h"

#include <algorithm>
#include <iterator>

#include "game/foundation/AppStateManager.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/foundation/providers/ILevels.h"
#include "game/foundation/providers/IMusic.h"
#include "game/progress/CategoryProgress.h"
#include "game/ui/flow/ComingSoon.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/ScalePanelControl.h"

void ActivitiesManagerPanel::SetPanel() { panelControl = std::make_unique<ScalePanelControl>(Panel.Get()); }

void ActivitiesManagerPanel::OnCreate() {
    BasePanel::OnCreate();
    // Paired with the Withdraw in OnDestroy, without which the runtime would go on offering a
    // panel that is gone.
    GetRuntime().Provide<IActivitiesPanel>(*this);
    pause_ = AppStateManager::OnAppPause().Listen(this, &ActivitiesManagerPanel::OnAppPause);
    quit_ = AppStateManager::OnAppQuit().Listen(this, &ActivitiesManagerPanel::SaveAllData);
    CollectValues();
}

void ActivitiesManagerPanel::OnStart() { anyScene_ = MySceneManager::AnyScene().Listen(this, &ActivitiesManagerPanel::ClosePanel); }

// The level logic may come after this panel, or be replaced: the panel follows the one there is.
void ActivitiesManagerPanel::OnUpdate() {
    ILevels* levels = GetRuntime().Get<ILevels>();
    // Compares the provider itself, so the subscription is renewed only when it changes. When
    // there is none, an empty subscription takes the old one's place.
    if (levels == listenedLevels_) return;
    listenedLevels_ = levels;
    levelUp_ = levels ? levels->OnLevelUp().Listen(this, &ActivitiesManagerPanel::Reset) : engine::ScopedSubscription{};
}

void ActivitiesManagerPanel::OnDestroy() { GetRuntime().Withdraw<IActivitiesPanel>(*this); }

void ActivitiesManagerPanel::CollectValues() {
    // Cleared first, since this runs before each save and reset and would otherwise list every
    // value again.
    baeProgresses.clear();
    for (FillProgress* value : Host().GetComponentsInChildren<FillProgress>(true)) baeProgresses.emplace_back(value);
}

void ActivitiesManagerPanel::OpenPanel() {
    BasePanel::OpenPanel();
    if (IMusic* music = GetRuntime().Get<IMusic>()) music->IsPaused(true);
}

void ActivitiesManagerPanel::ClosePanel() {
    // Any scene change calls this, even with the panel closed. Without the check, that would
    // un-pause music which this panel had not paused.
    if (!IsOpen()) return;
    BasePanel::ClosePanel();
    if (IMusic* music = GetRuntime().Get<IMusic>()) music->IsPaused(false);
}

FillProgress* ActivitiesManagerPanel::GetActivityProgress(const std::string& name) {
    for (const engine::Ref<FillProgress>& value : baeProgresses)
        if (value && value->Name() == name) return value.Get();
    return nullptr;
}

std::vector<FillProgress*> ActivitiesManagerPanel::Categories() {
    std::vector<FillProgress*> categories;
    for (CategoryProgress* category : Host().GetComponentsInChildren<CategoryProgress>(true)) categories.push_back(category);
    return categories;
}

void ActivitiesManagerPanel::ResetAllValues() {
    CollectValues();
    for (const engine::Ref<FillProgress>& value : baeProgresses)
        if (value) value->Reset();
}

void ActivitiesManagerPanel::SaveStartValues() {
    CollectValues();
    for (const engine::Ref<FillProgress>& value : baeProgresses)
        if (value) value->SaveStartValue();
}

// Does nothing unless the event reports a real level-up; the level number plays no part.
void ActivitiesManagerPanel::Reset(int /*level*/, bool isLevelUp) {
    if (isLevelUp) ResetAllValues();
}

std::vector<std::string> ActivitiesManagerPanel::ActivitiesLeastCompleteFirst() const {
    // Only the activities a category counts: a meal's or the dressing's value never moves and
    // would take every reminder.
    std::vector<const ActivityProgress*> counted;
    for (const CategoryProgress* category : Host().GetComponentsInChildren<CategoryProgress>(true))
        for (const engine::Ref<ActivityProgress>& activity : category->fillProgresses)
            if (activity) counted.push_back(activity.Get());
    // The sort is stable, so activities with equal values keep the order of their categories:
    // values 3, 1, 1 come out as the second, the third, then the first.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const ActivityProgress* a, const ActivityProgress* b) { return a->GetVal() < b->GetVal(); });
    std::vector<std::string> names;
    std::transform(counted.begin(), counted.end(), std::back_inserter(names), [](const ActivityProgress* a) { return a->Name(); });
    return names;
}

void ActivitiesManagerPanel::ShowGroup(const std::string& group) {
    const auto it = std::find(groups.begin(), groups.end(), group);
    // An unknown group, or no pager, ends here before the button sound.
    if (it == groups.end() || !pager) return;
    PlayButtonSound();
    // The place in groups is used as the page number, so groups must be in the same order as the
    // pager's pages.
    pager->SnapTo(static_cast<int>(it - groups.begin()));
}

void ActivitiesManagerPanel::OpenActivity(ActivityProgress* progress) {
    PlayButtonSound();
    // The sound has played by now, even for a null progress. An activity stopped here returns
    // without closing the panel.
    if (!progress || ComingSoon::StopsAt(GetRuntime(), progress->Name())) return;
    MySceneManager* scenes = MySceneManager::Instance();
    // The child is already in this activity, so closing the panel is enough and no ad break is
    // asked for.
    if (!scenes || progress->Name() == scenes->GetActiveScene()) {
        ClosePanel();
        return;
    }
    // The ad break may run the callback later, when the activity or the panel could be gone. It
    // therefore holds Refs, looks up the scene manager afresh, and does nothing if one of them is
    // missing.
    const engine::Ref<ActivityProgress> activity(progress);
    const engine::Ref<ActivitiesManagerPanel> self(this);
    auto open = [activity, self] {
        if (MySceneManager* manager = MySceneManager::Instance(); manager && activity && self) manager->OpenActivity(activity.Get(), self.Get());
    };
    // With no ad provider the activity opens at once.
    if (IAdBreaks* breaks = GetRuntime().Get<IAdBreaks>())
        breaks->ShowAdIfApplicable(open);
    else
        open();
}

void ActivitiesManagerPanel::OnCloseBtnClick() {
    // Closing goes through the back action rather than straight to ClosePanel, so the button does
    // whatever a back press would do at that moment.
    if (BackPress* back = BackPress::Instance()) back->Execute();
}

void ActivitiesManagerPanel::OnAppPause(bool paused) {
    // Saved on the way out only; coming back changes nothing. A pause followed by a quit saves
    // twice.
    if (paused) SaveAllData();
}

void ActivitiesManagerPanel::SaveAllData() {
    CollectValues();
    for (const engine::Ref<FillProgress>& value : baeProgresses)
        if (value) value->SaveData();
}
