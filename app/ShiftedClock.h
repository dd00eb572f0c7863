#pragma once
#include <chrono>

#include "game/foundation/providers/IClock.h"

namespace app {

/// The system's UTC time moved by a number of hours (--clock-offset-hours): a run "a day
/// later" without touching the machine's clock.
class ShiftedClock : public IClock {
public:
    explicit ShiftedClock(double hours) : offset_(std::chrono::seconds(static_cast<long long>(hours * 3600.0))) {}
    UtcTime UtcNow() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + offset_;
    }

private:
    std::chrono::seconds offset_;
};

}  // namespace app
