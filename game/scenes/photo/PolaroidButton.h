#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

/// The camera button of the home interface: shown in the room, hidden in activities; it opens
/// the photo corner.
class PolaroidButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;

    void OpenPolaroidScene();
    void Show();
    void Hide();

protected:
    void OnStart() override;

private:
    engine::ScopedSubscription startScene_;
    engine::ScopedSubscription activityScene_;
};
