/*
 * Creates routine runners on objects that outlive scene loads, and registers the shared one with
 * the run so that later requests find it.
 */
#include "game/foundation/RoutineHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/foundation/Provided.h"

namespace zep::routines {

RoutineHost* RoutineHost::GetInstance(const std::string& name) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The object is born in the active scene and would go with it without the next call.
    engine::GameObject& host = runtime.GetScenes().ActiveScene().CreateObject(name);
    runtime.GetScenes().DontDestroyOnLoad(host);
    return &host.AddComponent<RoutineHost>();
}

RoutineHost* RoutineHost::GetGenericInstance() {
    return ProvidedOrMade<RoutineHost>([] { return GetInstance(GENERIC); });
}

void RoutineHost::Destroy() { GetRuntime().Destroy(Host()); }

}  // namespace zep::routines
