#include "game/foundation/RoutineService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

RoutineService* RoutineService::GetNewInstance() {
    engine::GameObject& host = engine::Runtime::Current().GetScenes().ActiveScene().CreateObject("RoutineService");
    return &host.AddComponent<RoutineService>();
}

RoutineService* RoutineService::GetGenericInstance() {
    if (!_instance) _instance = GetNewInstance();
    return _instance.Get();
}
