/*
 * Puts the parental gate between the player and the way out: game code calls the static
 * AskBeforeLeaving, while OnUpdate picks up close requests that the runtime holds back. The saved
 * setting decides in the first case, the runtime's hold in the second. With no gate to ask, both
 * let the player leave.
 */
#include "game/ui/parents/KidLock.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "game/ui/parents/ParentSettings.h"

void KidLock::OnCreate() { GetRuntime().Provide<KidLock>(*this); }
// Withdrawn so that the lookup in AskBeforeLeaving no longer finds this component once it is gone.
void KidLock::OnDestroy() { GetRuntime().Withdraw<KidLock>(*this); }

void KidLock::AskBeforeLeaving(engine::Runtime& runtime, std::function<void()> leave) {
    KidLock* lock = runtime.Get<KidLock>();
    ParentalGate* asking = lock ? lock->gate.Get() : nullptr;
    if (!ParentSettings::KidLock() || !asking) {
        if (leave) leave();
        return;
    }
    runtime.GetTrace().Write("kid_lock", {{"held", "leave"}});
    asking->Ask(GateDestination::Quit(), std::move(leave));
}

void KidLock::OnUpdate() {
    engine::Runtime& runtime = GetRuntime();
    if (!runtime.HoldsCloseRequests()) return;
    for (const engine::PlatformEvent& e : runtime.FrameEvents()) {
        if (e.kind != engine::PlatformEvent::Kind::CloseRequested) continue;
        runtime.GetTrace().Write("kid_lock", {{"held", "close"}});
        if (ParentalGate* asking = gate.Get()) {
            engine::Runtime* run = &runtime;
            asking->Ask(GateDestination::Quit(), [run] { run->RequestQuit(); });
        } else {
            runtime.RequestQuit();
        }
        // One question answers for the whole frame, however many close requests it brought.
        return;
    }
}
