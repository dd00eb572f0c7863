#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/ui/layout/ScrollRectSnap.h"
#include "game/ui/panels/BasePanel.h"

/// The status panel: holds every progress value of the game under it, one page per group of
/// activities with their bars. It opens activities, saves every value when the game goes to
/// the background or quits, and resets them all on a new level.
class ILevels;

class ActivitiesManagerPanel : public BasePanel<ActivitiesManagerPanel>, public IActivitiesPanel {
public:
    /// Every value among the panel's children (activities, energy, categories, and the level
    /// once it sits there), gathered when created and again before each save or reset.
    std::vector<engine::Ref<FillProgress>> baeProgresses;
    /// The scene object that is scaled.
    engine::Ref<engine::GameObject> Panel;
    /// One page per group, in the tree's order.
    engine::Ref<ScrollRectSnap> pager;
    std::vector<std::string> groups;

    ActivitiesManagerPanel() { Initialize(this); }

    void OpenPanel() override;
    void ClosePanel() override;
    FillProgress* GetActivityProgress(const std::string& name) override;
    std::vector<FillProgress*> Categories() override;
    void ResetAllValues() override;
    void SaveStartValues() override;
    std::vector<std::string> ActivitiesLeastCompleteFirst() const override;
    /// A level change (not the announcement at start) resets every value.
    void Reset(int level, bool isLevelUp);
    /// Shows the page of this group.
    void ShowGroup(const std::string& group);
    void OpenActivity(ActivityProgress* progress);
    /// The back key's action.
    void OnCloseBtnClick();
    void SaveAllData();
    /// Gathers `baeProgresses` again from the panel's children.
    void CollectValues();

protected:
    void SetPanel() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnAppPause(bool paused);

    engine::ScopedSubscription pause_, quit_, levelUp_, anyScene_;
    /// The level logic `levelUp_` listens to (compared only, never called through).
    const ILevels* listenedLevels_ = nullptr;
};
