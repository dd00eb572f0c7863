#include "game/progress/DatabaseManager.h"

#include "game/foundation/AppStateManager.h"
#include "game/progress/PlayerInfoData.h"

void DatabaseManager::OnCreate() {
    pause_ = AppStateManager::OnAppPause().Listen(this, &DatabaseManager::OnAppPause);
    quit_ = AppStateManager::OnAppQuit().Listen(this, &DatabaseManager::OnAppQuit);
}

void DatabaseManager::OnAppPause(bool paused) {
    if (paused) PlayerInfoData::Instance().SaveToStorage();
}

void DatabaseManager::OnAppQuit() { PlayerInfoData::Instance().SaveToStorage(); }
