#include "game/notifications/LocalNotificationHandler.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/LocalNotifications.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/notifications/ActivityNotificationMessages.h"
#include "game/ui/flow/ComingSoon.h"
#include "game/ui/parents/ParentSettings.h"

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
    if (!ParentSettings::Reminders()) {
        runtime.GetTrace().Write("reminders_scheduled", {{"count", 0}, {"off", true}});
        return;
    }
    const IActivitiesPanel* activities = runtime.Get<IActivitiesPanel>();
    if (!activities) return;
    // A reminder never invites the child to a place that is not open yet; while few are open,
    // the open ones are named again, least complete first, so that the seven still go out.
    std::vector<std::string> names;
    for (const std::string& name : activities->ActivitiesLeastCompleteFirst())
        if (ComingSoon::IsPlayable(runtime, name)) names.push_back(name);
    int scheduled = 0;
    for (; !names.empty() && scheduled < TotalNotificationCount; ++scheduled) {
        const std::string& name = names[static_cast<std::size_t>(scheduled) % names.size()];
        const std::string key = ActivityNotificationMessages::GetMessageById(name, runtime.GetRandom());
        service.Schedule({.title = TITLE, .message = engine::Translate(key), .delaySeconds = DELAYS[static_cast<std::size_t>(scheduled)]});
    }
    runtime.GetTrace().Write("reminders_scheduled", {{"count", scheduled}});
}

void LocalNotificationHandler::CancelAll() {
    engine::LocalNotifications::For(GetRuntime()).CancelAll();
    GetRuntime().GetTrace().Write("reminders_cancelled");
}
