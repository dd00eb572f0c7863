#pragma once
#include <cstdint>
#include <string>

/// How often a scene was opened and how long it was played, in seconds.
struct ActivityInfoData {
    std::string name;
    std::int32_t timesOpened = 0;
    float timeSpent = 0.0f;

    bool operator==(const ActivityInfoData&) const = default;
};
