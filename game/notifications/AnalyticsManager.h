#pragma once
#include <functional>
#include <string>

/// Sends the game's analytics events (one text parameter each). No personal data.
class AnalyticsManager {
public:
    static void SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterVal);

    /// Where events go besides the trace; set by the analytics service, tests record here.
    inline static std::function<void(const std::string&, const std::string&, const std::string&)> sink;
};
