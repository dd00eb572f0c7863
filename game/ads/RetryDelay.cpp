/*
 * Waits on the shared routine host before repeating a request, with a shared flag that marks a
 * waiting ask and shows whether the owner still exists.
 */
#include "game/ads/RetryDelay.h"

#include "engine/core/Routine.h"
#include "game/foundation/RoutineHost.h"

namespace zep::ads {

namespace {
engine::Routine AskLater(std::weak_ptr<bool> waiting, double seconds, std::function<void()> request) {
    co_await engine::Seconds(seconds);
    std::shared_ptr<bool> owner = waiting.lock();
    // The request may point into its owner, so it must not run once that is gone.
    if (!owner) co_return;
    *owner = false;
    request();
}
}  // namespace

double RetryDelay::Schedule(std::function<void()> request) {
    if (*waiting_) return 0.0;
    const double wait = next_;
    // Successive waits are 2, 4, 8, 16, 32, 64 and then 64 seconds until Reset.
    next_ = std::min(next_ * 2.0, LONGEST_SECONDS);
    auto* host = zep::routines::RoutineHost::GetGenericInstance();
    if (!host) return 0.0;
    *waiting_ = true;
    host->StartRoutine(AskLater(waiting_, wait, std::move(request)));
    return wait;
}

}  // namespace zep::ads
