#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/ui/panels/BasePanel.h"

/// The group menu of the home scene: one button per group of activities, each opening the
/// activities panel on that group's page. Open whenever the home scene is shown, closed in
/// activities; it stays off the panel stack, so the back key passes it by.
class ActivityGroupPanel : public BasePanel<ActivityGroupPanel> {
public:
    /// Switched on and off to show the menu.
    engine::Ref<engine::GameObject> Panel;

    ActivityGroupPanel() {
        Initialize(this);
        moveForward = false;
        affectsSceneAudio = false;
    }

    void OnClickHandle(const std::string& group);

protected:
    void SetPanel() override;
    void OnStart() override;

private:
    engine::ScopedSubscription startScene_, activityScene_;
};
