/*
 * Makes routine runners on objects of the active scene, calling GetNewInstance for the shared one
 * only when the run has no provider yet.
 */
#include "game/foundation/RoutineService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/foundation/Provided.h"

RoutineService* RoutineService::GetNewInstance() {
    engine::GameObject& host = engine::Runtime::Current().GetScenes().ActiveScene().CreateObject("RoutineService");
    return &host.AddComponent<RoutineService>();
}

RoutineService* RoutineService::GetGenericInstance() {
    return ProvidedOrMade<RoutineService>(GetNewInstance);
}
