/*
 * Links a component to its host object and tells it when its effective active state changes.
 * Enabled and the host's own activation changes both end in RefreshActivation, which compares the
 * current state with the last one notified, so OnEnable and OnDisable strictly alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::HostTransform() const { return host_->transform; }
Runtime& Component::GetRuntime() const { return host_->GetRuntime(); }
const std::string& Component::Name() const { return host_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && host_->ActiveInHierarchy(); }

void Component::Enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshActivation();
}

void Component::RefreshActivation() {
    const bool active = IsActiveAndEnabled();
    if (active == notifiedActive_) return;
    // Stored before the hook runs: if OnEnable calls Enabled(false), the nested refresh sees the
    // change and calls OnDisable.
    notifiedActive_ = active;
    Runtime& runtime = GetRuntime();
    if (active)
        runtime.Guarded(*this, "OnEnable", [&] { OnEnable(); });
    else
        runtime.Guarded(*this, "OnDisable", [&] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the host's activity counts here, so a disabled component on an active object can still
    // start a routine; otherwise the handle is empty.
    if (destroyed_ || !host_->ActiveInHierarchy()) return {};
    return GetRuntime().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetRuntime().GetRoutines().Stop(handle); }
void Component::StopAllRoutines() { GetRuntime().GetRoutines().StopAll(*this); }

}  // namespace engine
