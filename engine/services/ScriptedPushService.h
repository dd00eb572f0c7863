#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/services/PushService.h"

namespace engine {

/// Test double: messages arrive when the test delivers them; readiness as set.
class ScriptedPushService : public PushService {
public:
    DependencyStatus status = DependencyStatus::Available;
    /// Topics asked for, in order.
    std::vector<std::string> subscribed;

    void Deliver(PushMessage message) { arrived_.push_back(std::move(message)); }

    DependencyStatus CheckDependencies() override { return status; }
    bool Subscribe(const std::string& topic) override {
        subscribed.push_back(topic);
        return true;
    }
    std::vector<PushMessage> TakeArrived() override { return std::exchange(arrived_, {}); }

private:
    std::vector<PushMessage> arrived_;
};

}  // namespace engine
