#include "game/progress/DatabaseManager.h"

#include "game/foundation/AppStateManager.h"
#include "game/progress/PlayerInfoData.h"

void DatabaseManager::OnCreate() {
    AppStateManager::OnAppPause.Subscribe(this, &DatabaseManager::OnAppPause);
    AppStateManager::OnAppQuit.Subscribe(this, &DatabaseManager::OnAppQuit);
}

void DatabaseManager::OnDestroy() {
    AppStateManager::OnAppPause.Unsubscribe(this, &DatabaseManager::OnAppPause);
    AppStateManager::OnAppQuit.Unsubscribe(this, &DatabaseManager::OnAppQuit);
}

void DatabaseManager::OnAppPause(bool paused) {
    if (paused) PlayerInfoData::Instance().SaveToStorage();
}

void DatabaseManager::OnAppQuit() { PlayerInfoData::Instance().SaveToStorage(); }
