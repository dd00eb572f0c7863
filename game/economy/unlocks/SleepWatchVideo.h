#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/economy/unlocks/WatchAdEntity.h"
#include "game/world/TogglerObject.h"

/// The bedroom's offer to wake him at once for a video: once it has closed his sleep is full
/// and the light comes on (the switch's own action runs, as if the child had pressed it).
class SleepWatchVideo : public WatchAdEntity {
public:
    /// The room's light switch.
    engine::Ref<TogglerObject> light;

protected:
    std::string GetDialogText() const override { return "Dialog_WakeUpNow"; }
    void OnAdComplete() override;
};
