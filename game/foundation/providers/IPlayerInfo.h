#pragma once
#include <string>

/// The statistics record of the run, as the scene manager counts scene visits into it.
class IPlayerInfo {
public:
    virtual ~IPlayerInfo() = default;
    virtual void UpdateOpened(const std::string& activityName) = 0;
    virtual bool IsOpened(const std::string& activityName) const = 0;
};
