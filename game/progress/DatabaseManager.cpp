/*
 * Leads every trigger (pause, quit, a commit of the store, the half-minute timer) into one write,
 * which first counts the time of the visit and then saves the record. A scene change counts the
 * old visit before it starts the new one.
 */
#include "game/progress/DatabaseManager.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/foundation/AppStateManager.h"
#include "game/progress/PlayerInfoData.h"

void DatabaseManager::OnCreate() {
    pause_ = AppStateManager::OnAppPause().Listen(this, &DatabaseManager::OnAppPause);
    quit_ = AppStateManager::OnAppQuit().Listen(this, &DatabaseManager::OnAppQuit);
    engine::Runtime& runtime = GetRuntime();
    sceneLoaded_ = runtime.GetScenes().SceneLoaded.Listen(this, [this](const std::string& name) { OnSceneLoaded(name); });
    saving_ = engine::Storage::For(runtime).GetStore().Saving.Listen(this, [this] { Write(); });
    lastWrite_ = Now();
}

void DatabaseManager::OnUpdate() {
    // Any write restarts this wait, so the timer acts after half a minute without one.
    if (Now() - lastWrite_ >= WRITE_EVERY_SECONDS) Write();
}

void DatabaseManager::OnAppPause(bool paused) {
    if (paused) Write();
}

void DatabaseManager::OnAppQuit() { Write(); }

void DatabaseManager::OnSceneLoaded(const std::string& name) {
    // The scene left is counted up to the moment the next one replaces it.
    CountTimeSpent();
    scene_ = name;
    enteredAt_ = Now();
    countedSeconds_ = 0;
}

void DatabaseManager::CountTimeSpent() {
    // No scene has been loaded yet, so there is nothing to count for.
    if (scene_.empty()) return;
    // Whole seconds of the visit so far, so a visit of 42.7 s adds 42 however often it is counted.
    const int whole = VisitSeconds();
    // Just the difference is added: a visit counted at 30.2 s adds 30, and at 42.7 s another 12.
    if (whole <= countedSeconds_) return;
    PlayerInfoData::Instance().ActivityInfoManager.UpdateTimeSpent(scene_, static_cast<float>(whole - countedSeconds_));
    countedSeconds_ = whole;
}

void DatabaseManager::Write() {
    CountTimeSpent();
    PlayerInfoData::Instance().SaveToStorage();
    lastWrite_ = Now();
}

int DatabaseManager::VisitSeconds() const {
    return scene_.empty() ? 0 : static_cast<int>(std::trunc(Now() - enteredAt_));
}

double DatabaseManager::Now() const { return GetRuntime().GetTime().TimeSinceStart(); }
