/*
 * Holds pause and quit callbacks and calls them in the order they were added. The shared host is
 * made in the active scene on first request and kept across scene loads, so its callbacks outlast
 * the scene that added them.
 */
#include "game/foundation/AppStateHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/foundation/Provided.h"

namespace zep::appstate {

AppStateHost* AppStateHost::GenericInstance() {
    return ProvidedOrMade<AppStateHost>([] {
        return &engine::Runtime::Current().GetScenes().ActiveScene().CreateObject(GENERIC).AddComponent<AppStateHost>();
    });
}

void AppStateHost::OnCreate() { GetRuntime().GetScenes().DontDestroyOnLoad(Host()); }

void AppStateHost::SetCallbacks(std::function<void(bool)> pause, std::function<void()> quit) {
    // Either argument may be empty; calling an empty std::function throws, so it is left out of
    // the list.
    if (pause) onAppPause.push_back(std::move(pause));
    if (quit) onAppQuit.push_back(std::move(quit));
}

void AppStateHost::OnApplicationPause(bool paused) {
    for (const auto& callback : onAppPause) callback(paused);
}

void AppStateHost::OnApplicationQuit() {
    for (const auto& callback : onAppQuit) callback();
}

}  // namespace zep::appstate
