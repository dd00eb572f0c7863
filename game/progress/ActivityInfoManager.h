#pragma once
#include <string>
#include <vector>

#include "game/progress/ActivityInfoData.h"

/// The scenes the child opened, in the order they were first seen.
class ActivityInfoManager {
public:
    std::vector<ActivityInfoData> activityInfoData;

    /// timesOpened + 1 for the scene, appending it when new. Called for every loaded scene.
    void UpdateOpened(const std::string& activityName);
    /// timeSpent + val for the scene, appending it when new.
    void UpdateTimeSpent(const std::string& activityName, float val);
    bool IsOpened(const std::string& activityName) const;

    bool operator==(const ActivityInfoManager&) const = default;

private:
    ActivityInfoData* Find(const std::string& activityName);
};
