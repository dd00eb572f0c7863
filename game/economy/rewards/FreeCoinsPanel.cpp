/*
 * Shows which free-coin tasks can be done now and follows the one the player started. EarnReward
 * remembers that task; when the game comes back to the front, OnAppPause completes it if a return
 * is what it waits for, then refreshes the whole page. One task at most is followed, and opening
 * or closing the page forgets it.
 */
#include "game/economy/rewards/FreeCoinsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/KelmInternet.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/ButtonSound.h"

void FreeCoinsPanel::OnCreate() {
    // Tasks switched off in the page's layout stay out, even under a page that is closed now.
    for (ITaskBehaviour* task : Host().GetComponentsInChildren<ITaskBehaviour>(true)) {
        auto* component = dynamic_cast<engine::Component*>(task);
        if (component && component->Host().ActiveSelf()) allTasks.push_back(task);
    }
    appPause_ = AppStateManager::OnAppPause().Listen(this, &FreeCoinsPanel::OnAppPause);
}

void FreeCoinsPanel::ShowPanel() {
    StorePanel::ShowPanel();
    ResetTasks();
}

void FreeCoinsPanel::ClosePanel() {
    StorePanel::ClosePanel();
    // A return to the front after the page has closed completes nothing.
    currentTask.Reset();
}

void FreeCoinsPanel::ResetTasks() {
    currentTask.Reset();
    for (const engine::Ref<ITaskBehaviour>& entry : allTasks) {
        ITaskBehaviour* task = entry.Get();
        if (!task) continue;
        if (task->IsTaskAvailable())
            task->ActivateTask();
        else
            task->DeactivateTask();
    }
}

void FreeCoinsPanel::EarnReward(engine::Component* component) {
    PlayButtonSound();
    if (!component) return;
    // Only tasks that carry IRequireInternet are held back offline; the others start regardless.
    if (dynamic_cast<IRequireInternet*>(component) && !KelmInternet::Status()) {
        if (DialogBoxCreator* dialogs = DialogBoxCreator::Instance())
            dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_PleaseConnectToInternet"), PhraseBuilder("OK"), false, nullptr);
        else
            engine::Log::Info("rewards", "offline: " + component->Host().Name() + " does not start");
        return;
    }
    auto* task = dynamic_cast<ITaskBehaviour*>(component);
    if (!task) return;
    // Set before the start, so a task that sends the game to the background is already known on
    // return.
    currentTask = task;
    task->StartTask();
}

void FreeCoinsPanel::OnAppPause(bool paused) {
    if (paused) return;
    ITaskBehaviour* task = currentTask.Get();
    if (task && dynamic_cast<IAppResumeCheck*>(task->TaskCompleteCheck())) task->OnTaskComplete();
    // Must follow the completion, which can change what is available: a link task whose claim
    // dialog has just opened reports itself unavailable and is deactivated here.
    ResetTasks();
}
