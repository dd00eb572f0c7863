/*
 * Keeps play statistics per scene in a list searched by name, where the first report about an
 * unknown scene appends its entry.
 */
#include "game/progress/ActivityInfoManager.h"

#include <algorithm>
#include <cstdint>

// The pointer leads into the vector, so it must be used before the next push_back, which may move
// the entries.
ActivityInfoData* ActivityInfoManager::Find(const std::string& activityName) {
    auto it = std::find_if(activityInfoData.begin(), activityInfoData.end(),
                           [&](const ActivityInfoData& d) { return d.name == activityName; });
    return it == activityInfoData.end() ? nullptr : &*it;
}

void ActivityInfoManager::UpdateOpened(const std::string& activityName) {
    if (ActivityInfoData* data = Find(activityName))
        data->timesOpened += data->timesOpened < INT32_MAX;  // a count at its maximum stays there
    else
        activityInfoData.push_back({activityName, 1, 0.0f});
}

void ActivityInfoManager::UpdateTimeSpent(const std::string& activityName, float val) {
    if (ActivityInfoData* data = Find(activityName))
        data->timeSpent += val;
    else
        activityInfoData.push_back({activityName, 0, val});
}

// Tests whether an entry exists and does not look at timesOpened.
bool ActivityInfoManager::IsOpened(const std::string& activityName) const {
    return std::any_of(activityInfoData.begin(), activityInfoData.end(),
                       [&](const ActivityInfoData& d) { return d.name == activityName; });
}
