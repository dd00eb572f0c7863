/*
 * Moves the game between scenes and tells listeners when one has arrived. LoadScene either loads
 * directly or opens this panel as a loading screen while DelayedLoad runs; the SceneLoaded
 * listener then clears isLoading, raises the events and closes the panel if it was used.
 * OpenActivity stands in front of LoadScene and may first offer a trip to the feeding activity.
 * isLoading stays set for the whole trip, and requests made meanwhile are dropped.
 */
#include "game/ui/flow/MySceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/providers/IPlayerInfo.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/AnimatorPanelControl.h"

namespace {
struct SceneEvents {
    engine::Event<> start;
    engine::Event<> any;
    engine::Event<> activity;
};
// The events belong to the current Runtime, not to the manager object.
SceneEvents& Events() { return engine::Runtime::Current().PerRun<SceneEvents>(); }
}  // namespace

engine::Event<>& MySceneManager::StartScene() { return Events().start; }
engine::Event<>& MySceneManager::AnyScene() { return Events().any; }
engine::Event<>& MySceneManager::ActivityScene() { return Events().activity; }

void MySceneManager::SetPanel() { panelControl = std::make_unique<AnimatorPanelControl>(anim); }

void MySceneManager::OnCreate() {
    BasePanel::OnCreate();
    sceneLoaded_ = GetRuntime().GetScenes().SceneLoaded.Listen(this, [this](const std::string& name) { OnSceneLoaded(name); });
}

void MySceneManager::OnApplicationPause(bool paused) { AppStateManager::InitAppPause(paused); }

void MySceneManager::OnApplicationQuit() { AppStateManager::InitAppQuit(); }

void MySceneManager::OnSceneLoaded(const std::string& name) {
    // Cleared before the events are raised; a listener that calls LoadScene would otherwise be
    // turned away.
    isLoading = false;
    // Raised before activitySceneName changes, so these listeners still find the previous scene's
    // name there, while those of the two events below find the new one.
    AnyScene().Raise();
    activitySceneName = name;
    if (IPlayerInfo* record = GetRuntime().Get<IPlayerInfo>()) record->UpdateOpened(name);
    if (name == HOME_SCENE) StartScene().Raise();
    else ActivityScene().Raise();
    if (showLoading) ClosePanel();
}

void MySceneManager::LoadScene(const std::string& name, ActivityType type, bool withLoading) {
    if (isLoading) return;
    engine::Runtime& runtime = GetRuntime();
    // Refused before any state changes: with isLoading set and no load under way, nothing would
    // clear it again.
    if (!runtime.GetScenes().Has(name)) {
        engine::Log::Error("scenes", "there is no scene called '" + name + "'; staying here");
        return;
    }
    AnalyticsManager::SendEvent("Rooms", ActivityTypeName(type), name);
    // Counts the scene being left; activitySceneName changes only when the new scene has loaded.
    CurrentSessionStats::AddScene(activitySceneName);
    isLoading = true;
    showLoading = withLoading;
    if (!showLoading) {
        runtime.GetScenes().LoadScene(name);
        return;
    }
    OpenPanel();
    StopAllRoutines();
    StartRoutine(DelayedLoad(name, MIN_LOADING_SECONDS));
}

void MySceneManager::Bar(float value) {
    if (slider) slider->Value(value);
}

// The name is taken by value because the coroutine keeps its own copy, independent of the caller's
// string.
engine::Routine MySceneManager::DelayedLoad(std::string name, double minimumSeconds) {
    const engine::Time& time = GetRuntime().GetTime();
    const std::shared_ptr<engine::AsyncLoad> load = GetRuntime().GetScenes().LoadSceneAsync(name);
    // Without a load there will be no SceneLoaded to unlock the manager and close the panel, so
    // both happen here.
    if (!load) {
        isLoading = false;
        ClosePanel();
        co_return;
    }
    // Holds the new scene back while the bar fills. The loop below ends when the load is done or
    // the deadline has passed, whichever comes first.
    load->AllowSceneActivation(false);
    const double deadline = time.TimeSinceStart() + minimumSeconds;
    while (!load->IsDone() && time.TimeSinceStart() <= deadline) {
        Bar(std::clamp(load->Progress(), 0.0f, 0.9f) + 0.1f * static_cast<float>(time.TimeSinceStart() / deadline));
        co_await engine::NextFrame();
    }
    Bar(1.0f);
    load->AllowSceneActivation(true);
}

void MySceneManager::OpenActivity(ActivityProgress* progress, IGenericPanelControl* loader) {
    if (!progress) return;
    // Remembered before the energy check, so the back key finds this panel by whichever way the
    // activity is entered.
    BackPress::Loader(loader);
    const EnergyProgress* energy = EnergyProgress::Instance();
    // Energy matters only for an activity that names an energyActivity, and only while an
    // EnergyProgress exists. A value equal to MIN_ENERGY already counts as tired.
    if (!progress->energyActivity || !energy || energy->GetVal() > MIN_ENERGY) {
        LoadScene(progress->Name(), progress->activtityType, true);
        return;
    }
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) return;
    const engine::Ref<ActivityProgress> food = progress->energyActivity;
    const ActivityType type = progress->activtityType;
    // The dialog may be answered much later, so the callback holds Refs and tests them at the
    // click.
    engine::Ref<MySceneManager> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_TiredNeedEnergy"), PhraseBuilder("Dialog_FeedMe"), true,
                                [self, food, type](ButtonClickType result) {
                                    // The close button is shown, so the back key reports CLOSE
                                    // and, like that button, loads nothing.
                                    if (result == ButtonClickType::ACCEPT && self && food)
                                        self->LoadScene(food->Name(), type, true);
                                });
}

std::string MySceneManager::GetActiveScene() const { return GetRuntime().GetScenes().ActiveSceneName(); }

bool MySceneManager::OpenedForFirstTime() const { return OpenedForFirstTime(GetActiveScene()); }

bool MySceneManager::OpenedForFirstTime(const std::string& sceneName) const {
    const IPlayerInfo* record = GetRuntime().Get<IPlayerInfo>();
    // Without a player record the answer is false.
    return record && record->IsOpened(sceneName);
}

bool MySceneManager::OpenedForFirstTimeInCurrentSession() const { return OpenedForFirstTimeInCurrentSession(GetActiveScene()); }

bool MySceneManager::OpenedForFirstTimeInCurrentSession(const std::string& sceneName) const {
    return CurrentSessionStats::IsOpened(sceneName);
}
