/*
 * Keeps one reachability status per run and raises an event when a poll finds it changed. The
 * first call of any service function in a run builds the state, and its constructor starts the
 * polling routine. From then on the routine writes the status, which the functions read and pass
 * to listeners.
 */
#include "game/foundation/NetStatusService.h"

#include "engine/core/Runtime.h"
#include "engine/services/Reachability.h"
#include "game/foundation/RoutineHost.h"

namespace zep::netStatus {

namespace {

NETSTATUS Polled() {
    return engine::Reachability::For(engine::Runtime::Current()).Reachable() ? NETSTATUS::AVAILABLE : NETSTATUS::NOT_AVAILABLE;
}

struct NetStatusState;
engine::Routine NetStatusChecker(NetStatusState* state);

struct NetStatusState {
    NETSTATUS status = NETSTATUS::AVAILABLE;
    engine::Event<NETSTATUS> change;

    NetStatusState() {
        // Without a host no polling starts, and the status stays AVAILABLE.
        if (auto* host = zep::routines::RoutineHost::GetGenericInstance()) host->StartRoutine(NetStatusChecker(this));
    }
};

// The host dies with the run, and the routine with it, before the state goes.
engine::Routine NetStatusChecker(NetStatusState* state) {
    for (;;) {
        // The wait comes before the poll, so a game started offline reports AVAILABLE for about
        // the first two seconds.
        co_await engine::Seconds(NetStatusService::waitForSeconds);
        const NETSTATUS old = state->status;
        state->status = Polled();
        // The new status is stored before the event is raised, so a listener that calls Status()
        // already reads it.
        if (state->status != old) state->change.Raise(state->status);
    }
}

NetStatusState& State() { return engine::Runtime::Current().PerRun<NetStatusState>(); }

}  // namespace

NETSTATUS NetStatusService::Status() { return State().status; }

engine::Subscription NetStatusService::AddNetStatusChange(std::function<void(NETSTATUS)> listener) {
    NetStatusState& state = State();
    const engine::Subscription subscription = state.change.Subscribe(listener);
    listener(state.status);
    return subscription;
}

void NetStatusService::RemoveNetStatusChange(engine::Subscription subscription) { State().change.Unsubscribe(subscription); }

}  // namespace zep::netStatus
