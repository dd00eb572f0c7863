#pragma once
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// One analytics event: a name and one text parameter, with the game time it was sent at.
/// Nothing in it names a child, a person or a machine.
struct AnalyticsEvent {
    std::string name;
    std::string parameterName;
    std::string parameterValue;
    /// Seconds of game time since the run started.
    double gameTime = 0.0;
};

/// Where the game's analytics events go: a file on a desktop, a list in tests.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;

    /// The sink of this run; until app/ installs one, events are only recorded in memory.
    static AnalyticsSink& For(Runtime& runtime);
    /// Replaces the sink of this run.
    static AnalyticsSink& Install(Runtime& runtime, std::unique_ptr<AnalyticsSink> sink);
};

}  // namespace engine
