#include "game/foundation/AppStateManager.h"

#include "game/foundation/LocalStorage.h"

void AppStateManager::InitAppPause(bool val) {
    OnAppPause.Raise(val);
    if (val) LocalStorage::Save();
}

void AppStateManager::InitAppQuit() {
    OnAppQuit.Raise();
    LocalStorage::Save();
}
