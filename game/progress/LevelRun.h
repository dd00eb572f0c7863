#pragma once
#include "engine/core/Event.h"
#include "game/foundation/providers/ILevels.h"

namespace engine {
class Runtime;
}

/// The level of this run and its announcement. Kept by the run's registry from the first time
/// it is asked for, so a listener can subscribe before the level logic has started.
class LevelRun : public ILevels {
public:
    /// The level state of `runtime`, made on first use and provided as ILevels.
    static LevelRun& For(engine::Runtime& runtime);

    engine::Event<int, bool>& OnLevelUp() override { return onLevelUp_; }
    /// Opens the level ladder, when there is one.
    void ShowStatusPanel(bool levelChanged) override;
    int PlayerLevel() const override { return level; }
    void StartAgain() override;

    int level = 0;

private:
    engine::Event<int, bool> onLevelUp_;
};
