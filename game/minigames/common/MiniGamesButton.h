#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

/// The home scene's games button: shown at home, hidden in every other scene; opens the wall.
class MiniGamesButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;

    void Show();
    void Hide();
    void OpenMiniGameWall();

protected:
    void OnStart() override;

private:
    engine::ScopedSubscription startScene_, activityScene_;
};
