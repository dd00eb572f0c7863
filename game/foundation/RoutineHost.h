#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/IRoutineService.h"

namespace zep::routines {

/// Routine runner with stop-all as well.
class IRoutineObjService : public IRoutineService {
public:
    virtual void StopAllRoutines() = 0;
};

/// A routine runner on its own object, kept across scene loads; static services run their
/// routines on the shared one.
class RoutineHost : public engine::Component, public IRoutineObjService {
public:
    static constexpr const char* GENERIC = "GENERIC";

    /// A new runner on a new persistent object called `name`, each call.
    static RoutineHost* GetInstance(const std::string& name);
    /// The shared runner (genericInsance), made on first call: the run's provider of
    /// RoutineHost; the other runners are not provided.
    static RoutineHost* GetGenericInstance();

    engine::RoutineHandle StartRoutine(engine::Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(engine::RoutineHandle routine) override { Component::StopRoutine(routine); }
    void StopAllRoutines() override { Component::StopAllRoutines(); }
    /// Destroys the runner's object, and with it its routines.
    void Destroy();
};

}  // namespace zep::routines
