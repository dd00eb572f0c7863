#pragma once
#include "engine/core/Routine.h"

/// Something that runs routines for code that is not itself a scene component.
class IRoutineService {
public:
    virtual ~IRoutineService() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(engine::RoutineHandle routine) = 0;
};
