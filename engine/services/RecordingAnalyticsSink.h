#pragma once
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace engine {

/// Test double (and the stand-in until a sink is installed): keeps the events it was sent.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    /// In the order they were sent.
    std::vector<AnalyticsEvent> sent;

    void Send(const AnalyticsEvent& event) override { sent.push_back(event); }
};

}  // namespace engine
