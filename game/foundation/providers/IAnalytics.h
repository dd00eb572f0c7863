#pragma once
#include <string>

/// The analytics service the game's events go to, besides the trace.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal) = 0;
};
