/*
 * Raises the pause and quit events of the current run and saves local storage after them.
 */
#include "game/foundation/AppStateManager.h"

#include "engine/core/Runtime.h"
#include "game/foundation/LocalStorage.h"

namespace {
// Held once per run through PerRun, so listeners of one run are not called in the next.
struct AppStateEvents {
    engine::Event<bool> pause;
    engine::Event<> quit;
};
AppStateEvents& Events() { return engine::Runtime::Current().PerRun<AppStateEvents>(); }
}  // namespace

engine::Event<bool>& AppStateManager::OnAppPause() { return Events().pause; }
engine::Event<>& AppStateManager::OnAppQuit() { return Events().quit; }

void AppStateManager::InitAppPause(bool val) {
    OnAppPause().Raise(val);
    if (val) LocalStorage::Save();
}

void AppStateManager::InitAppQuit() {
    OnAppQuit().Raise();
    LocalStorage::Save();
}
