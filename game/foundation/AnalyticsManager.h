#pragma once
#include <string>

/// Sends the game's analytics events (one text parameter each) to the trace and to the run's
/// run's analytics sink (a file on a desktop). No personal data.
class AnalyticsManager {
public:
    static void SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal);
};
