#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

/// The settings buttons of the shared layer: one group for the home scene, one for activities,
/// switched by the scene events.
class SettingButtons : public engine::Component {
public:
    engine::Ref<engine::GameObject> startSceneBtns;
    engine::Ref<engine::GameObject> activitySceneBtns;

    void OnStartSceneLoad();
    void OnActivitySceneLoad();
    void OnMoreAppsBtnClick();
    void OnInfoBtnClick();
    /// The house of an activity scene: home, whatever the activity was opened from.
    void OnCloseButtonClick();

protected:
    void OnStart() override;

private:
    void ShowGroups(bool home);

    engine::ScopedSubscription startScene_;
    engine::ScopedSubscription activityScene_;
};
