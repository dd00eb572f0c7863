#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

/// A push message as the service hands it over: who sent it, an optional visible part and a
/// dictionary of text data.
struct PushMessage {
    std::string from;
    std::optional<std::string> title = std::nullopt;
    std::optional<std::string> body = std::nullopt;
    std::map<std::string, std::string> data = {};
};

/// Whether the push service can be used on this machine.
enum class DependencyStatus { Available, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

/// The publisher's push messaging: a readiness check, a topic subscription and the messages
/// that arrived since the last look.
class PushService {
public:
    virtual ~PushService() = default;
    virtual DependencyStatus CheckDependencies() = 0;
    /// True when the subscription completed.
    virtual bool Subscribe(const std::string& topic) = 0;
    /// The messages that arrived since the last call, oldest first.
    virtual std::vector<PushMessage> TakeArrived() = 0;

    /// The service of this run; until app/ installs one, a desktop service with no messages.
    static PushService& For(Runtime& runtime);
    /// Replaces the service of this run.
    static PushService& Install(Runtime& runtime, std::unique_ptr<PushService> service);
};

}  // namespace engine
