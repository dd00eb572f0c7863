#pragma once
#include <utility>
#include <vector>

#include "engine/services/PushService.h"

namespace engine {

/// A desktop has no push service: the check reports it unavailable and nothing can be
/// subscribed to. The messages given here (from `--push KEY=VALUE`) arrive once, at the first look.
class DesktopPushService : public PushService {
public:
    explicit DesktopPushService(std::vector<PushMessage> atStart = {}) : atStart_(std::move(atStart)) {}

    DependencyStatus CheckDependencies() override { return DependencyStatus::UnavailableOther; }
    bool Subscribe(const std::string&) override { return false; }
    std::vector<PushMessage> TakeArrived() override { return std::exchange(atStart_, {}); }

private:
    std::vector<PushMessage> atStart_;
};

}  // namespace engine
