#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/FillProgress.h"

/// The mean of a group of activities; never stored, always recomputed.
class CategoryProgress : public FillProgress {
public:
    std::vector<engine::Ref<ActivityProgress>> fillProgresses;

    void OnStatusChange();

protected:
    void OnStart() override;

private:
    std::vector<engine::ScopedSubscription> statusChanges_;
};
