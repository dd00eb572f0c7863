#pragma once
#include "game/foundation/DateUtils.h"

/// Where the time of day comes from when it is not the system clock (tests).
class IClock {
public:
    virtual ~IClock() = default;
    virtual UtcTime UtcNow() const = 0;
};
