#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/economy/rewards/ITaskBehaviour.h"
#include "game/economy/rewards/StorePanel.h"

/// The free-coins page: a row per reward task. Remembers the task started last, so that coming
/// back to the game after a link visit completes it, once.
class FreeCoinsPanel : public StorePanel {
public:
    /// The task started last, or none.
    engine::Ref<ITaskBehaviour> currentTask;
    /// The tasks among its children whose objects are switched on, gathered when created.
    std::vector<engine::Ref<ITaskBehaviour>> allTasks;

    /// The handler of every task button, given the task's component.
    void EarnReward(engine::Component* component);
    void ShowPanel() override;
    void ClosePanel() override;
    /// Each task on if it can be done now, off if not; forgets the current task.
    void ResetTasks();

protected:
    void OnCreate() override;

private:
    void OnAppPause(bool paused);

    engine::ScopedSubscription appPause_;
};
