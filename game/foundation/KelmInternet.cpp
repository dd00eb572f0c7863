/*
 * Compares the current reachability with the run's last answer on each Status call; nothing here
 * polls, so a change is announced only when somebody asks.
 */
#include "game/foundation/KelmInternet.h"

#include "engine/core/Runtime.h"
#include "engine/services/Reachability.h"

namespace {
struct KelmInternetState {
    bool oldStatus = false;
    engine::Event<bool> statusChange;
};
KelmInternetState& State() { return engine::Runtime::Current().PerRun<KelmInternetState>(); }
}  // namespace

bool KelmInternet::Status() {
    KelmInternetState& state = State();
    const bool reachable = engine::Reachability::For(engine::Runtime::Current()).Reachable();
    if (reachable == state.oldStatus) return reachable;
    // Stored before raising, so a listener that calls Status again does not raise the same change.
    state.oldStatus = reachable;
    state.statusChange.Raise(reachable);
    return reachable;
}

bool KelmInternet::OldStatus() { return State().oldStatus; }

engine::Event<bool>& KelmInternet::StatusChange() { return State().statusChange; }
