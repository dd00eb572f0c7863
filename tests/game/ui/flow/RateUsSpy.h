#pragma once
#include "engine/core/Object.h"
#include "game/foundation/providers/IRateUs.h"

namespace test {

/// Counts the rating requests the back key starts.
struct RateUsSpy : engine::Object, IRateUs {
    bool canStart = false;
    int started = 0;
    bool CanStart() override { return canStart; }
    void StartTask() override { ++started; }
    void OpenRateUsDialog(bool) override {}
};

}  // namespace test
