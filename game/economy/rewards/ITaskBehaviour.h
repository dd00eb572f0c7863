#pragma once
#include "game/economy/rewards/TaskMarkers.h"

/// A reward task of the free-coins page.
class ITaskBehaviour {
public:
    virtual ~ITaskBehaviour() = default;
    /// The task's completion rule, or nullptr when it has none.
    virtual ITaskCompleteCheck* TaskCompleteCheck() = 0;
    virtual bool IsTaskAvailable() = 0;
    virtual void StartTask() = 0;
    virtual void OnTaskComplete() = 0;
    /// Its button can be tapped and it shows its reward.
    virtual void ActivateTask() = 0;
    /// Its button cannot be tapped and it shows it is done.
    virtual void DeactivateTask() = 0;
};
