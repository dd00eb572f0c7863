#pragma once
#include "game/foundation/providers/IClock.h"

namespace test {

/// The time of day a test sets: reads `now` wherever it is changed.
struct FixedClock : IClock {
    explicit FixedClock(const UtcTime& now) : now(now) {}
    UtcTime UtcNow() const override { return now; }
    const UtcTime& now;
};

}  // namespace test
