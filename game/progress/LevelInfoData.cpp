/*
 * Measures the climb between two levels with time stamps kept in local storage under the level
 * number, so the measurement does not depend on earlier entries in memory.
 */
#include "game/progress/LevelInfoData.h"

#include <string>

#include "game/foundation/LocalStorage.h"

UtcTime LevelInfoData::GetReachLevelTime(std::int32_t i) {
    return LocalStorage::GetDateTime(TIME_STAMP_KEY + std::to_string(i));
}

LevelInfoData::LevelInfoData(std::int32_t i) : level(i) {
    const UtcTime previous = GetReachLevelTime(i - 1);
    const UtcTime now = DateUtils::UtcNow();
    timeToReach = DateUtils::DifferenceInTime(previous, now, true);
    LocalStorage::SetDateTime(TIME_STAMP_KEY + std::to_string(i), now);
}
