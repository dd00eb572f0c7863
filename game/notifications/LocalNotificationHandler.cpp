/*
 * Schedules reminders when the game pauses or quits and cancels them when it starts or resumes.
 * The activities panel gives the order, ActivityNotificationMessages picks a phrase key for each
 * activity, and the position in the list selects the delay. Each scheduling pass replaces the
 * previous set.
 */
#include "game/notifications/LocalNotificationHandler.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/LocalNotifications.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/notifications/ActivityNotificationMessages.h"

void LocalNotificationHandler::OnCreate() {
    pause_ = AppStateManager::OnAppPause().Listen(this, &LocalNotificationHandler::OnAppPause);
    quit_ = AppStateManager::OnAppQuit().Listen(this, &LocalNotificationHandler::SetLocalNotifications);
}

// Reminders left by an earlier run would call the child while playing.
void LocalNotificationHandler::OnStart() { engine::LocalNotifications::For(GetRuntime()).CancelAll(); }

void LocalNotificationHandler::OnAppPause(bool paused) {
    if (paused)
        SetLocalNotifications();
    else
        CancelAll();
}

void LocalNotificationHandler::SetLocalNotifications() {
    engine::Runtime& runtime = GetRuntime();
    engine::LocalNotifications& service = engine::LocalNotifications::For(runtime);
    // A pause then a quit would otherwise leave two sets pending.
    service.CancelAll();
    const IActivitiesPanel* activities = runtime.Get<IActivitiesPanel>();
    // The cancel above has already run, so without a panel no reminder stays pending.
    if (!activities) return;
    const std::vector<std::string> names = activities->ActivitiesLeastCompleteFirst();
    int scheduled = 0;
    for (const std::string& name : names) {
        // DELAYS has exactly TotalNotificationCount entries, so this stop also keeps the index
        // below in range. With fewer activities, the later delays go unused.
        if (scheduled == TotalNotificationCount) break;
        const std::string key = ActivityNotificationMessages::GetMessageById(name, runtime.GetRandom());
        // The key is translated now, so the reminder carries the text of the language in use at
        // scheduling. The first name gets 1800 seconds, the second 3600 and the third 86400.
        service.Schedule({.title = TITLE, .message = engine::Translate(key), .delaySeconds = DELAYS[static_cast<std::size_t>(scheduled)]});
        ++scheduled;
    }
    runtime.GetTrace().Write("reminders_scheduled", {{"count", scheduled}});
}

void LocalNotificationHandler::CancelAll() {
    engine::LocalNotifications::For(GetRuntime()).CancelAll();
    GetRuntime().GetTrace().Write("reminders_cancelled");
}
