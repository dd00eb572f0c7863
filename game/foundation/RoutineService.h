#pragma once
#include "engine/core/Component.h"
#include "game/foundation/IRoutineService.h"

/// A routine runner on a plain scene object (not kept across scene loads).
class RoutineService : public engine::Component, public IRoutineService {
public:
    /// The shared runner (_instance), made when first asked for: the run's provider of RoutineService.
    static RoutineService* GetGenericInstance();
    /// A further runner on a new object, each call.
    static RoutineService* GetNewInstance();

    engine::RoutineHandle StartRoutine(engine::Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(engine::RoutineHandle routine) override { Component::StopRoutine(routine); }
};
