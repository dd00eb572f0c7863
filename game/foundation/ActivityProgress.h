#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/ActivityType.h"
#include "game/foundation/FillProgress.h"

/// How much of one care activity is done. The scene object is named like the activity's scene.
/// Completing it pays 25 coins.
class ActivityProgress : public FillProgress {
public:
    static constexpr const char* KEY_PREFIX = "ActivityProgress_";
    static constexpr int COMPLETION_COINS = 25;

    /// The eating activity that restores energy for this one; unset when it uses no energy.
    engine::Ref<ActivityProgress> energyActivity;
    ActivityType activtityType = ActivityType::MORNING;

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
};
