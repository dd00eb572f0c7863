#pragma once
#include <cstdint>

#include "game/foundation/DateUtils.h"

/// When a level was announced and how many seconds it took to reach from the previous one.
struct LevelInfoData {
    static constexpr const char* TIME_STAMP_KEY = "Level_TimeStamp_";

    std::int32_t level = 0;
    std::int32_t timeToReach = 0;

    /// An empty entry, as read back from the saved record.
    LevelInfoData() = default;
    /// A new entry for level i: measures from the time stamp of level i - 1 (stored as now when
    /// missing, giving 0) and stamps level i with now.
    explicit LevelInfoData(std::int32_t i);
    /// The stored time stamp of level i; a missing one reads as now and is stored.
    static UtcTime GetReachLevelTime(std::int32_t i);

    bool operator==(const LevelInfoData&) const = default;
};
