/*
 * Shows the group menu on the start scene event and hides it on the activity scene event, while a
 * click on a group opens the activities panel at that group's page.
 */
#include "game/progress/ActivityGroupPanel.h"

#include "game/progress/ActivitiesManagerPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void ActivityGroupPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void ActivityGroupPanel::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, [this] { OpenPanel(); });
    activityScene_ = MySceneManager::ActivityScene().Listen(this, [this] { ClosePanel(); });
}

void ActivityGroupPanel::OnClickHandle(const std::string& group) {
    ActivitiesManagerPanel* activities = ActivitiesManagerPanel::Instance();
    // Without an activities panel the click does nothing.
    if (!activities) return;
    activities->OpenPanel();
    // The tab's own click sound plays in ShowGroup.
    activities->ShowGroup(group);
}
