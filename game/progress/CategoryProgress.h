#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/progress/ActivityProgress.h"
#include "game/progress/FillProgress.h"

/// The mean of a group of activities; never stored, always recomputed.
class CategoryProgress : public FillProgress {
public:
    std::vector<engine::Ref<ActivityProgress>> fillProgresses;

    void OnStatusChange();

protected:
    void OnStart() override;
    void OnDestroy() override;
};
