/*
 * Catches quit signals in a process-wide flag and restores the earlier handlers on destruction.
 */
#include "engine/platform/QuitSignals.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> received{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnQuitSignal(int) { received.store(true); }
}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal arriving during setup is kept.
    received.store(false);
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Once delivered, a signal falls back to its default action.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &previous_[i], nullptr);
}

bool QuitSignals::Received() { return received.load(); }

}  // namespace engine
