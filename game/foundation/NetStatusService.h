#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace zep::netStatus {

enum class NETSTATUS { AVAILABLE = 0, NOT_AVAILABLE = 1 };

/// Polls the reachability every two seconds on the shared routine host and tells its
/// listeners when it flips. It starts on first use and runs for the rest of the run.
class NetStatusService {
public:
    static constexpr double waitForSeconds = 2.0;

    /// The last polled status; AVAILABLE until the first poll.
    static NETSTATUS Status();
    /// Adds a listener to NetStatusChange and calls it at once with the current status, so
    /// it knows the state without waiting for a flip.
    static engine::Subscription AddNetStatusChange(std::function<void(NETSTATUS)> listener);
    static void RemoveNetStatusChange(engine::Subscription subscription);
};

}  // namespace zep::netStatus
