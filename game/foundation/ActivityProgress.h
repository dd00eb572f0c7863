#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/ActivityType.h"
#include "game/foundation/FillProgress.h"

/// How much of one care activity is done. The scene object is named like the activity's scene.
/// Completing it pays 25 coins, and the full value is saved only with them: when the save
/// refuses the coins, the store keeps the value from before, so the activity offers them again.
class ActivityProgress : public FillProgress {
public:
    static constexpr const char* KEY_PREFIX = "ActivityProgress_";
    static constexpr int COMPLETION_COINS = 25;

    /// The eating activity that restores energy for this one; unset when it uses no energy.
    engine::Ref<ActivityProgress> energyActivity;
    ActivityType activtityType = ActivityType::MORNING;

    void SaveData() override;
    void LoadData() override;

protected:
    void OnCreate() override;
    void SaveValue(float value) override;
    /// The store key of this value.
    virtual std::string Key() const { return KEY_PREFIX + Name(); }
    virtual float DefaultValue() const { return 0.0f; }

private:
    void OnActivtyComplete();

    engine::ScopedSubscription complete_;
    // The full value in memory is paid for (a value loaded full was paid in an earlier run).
    bool completionPaid_ = true;
};
