#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The level button of the home scene: the level number and a picture filled by level.
class GameButton : public engine::Component {
public:
    /// Levels above this show as this (full picture).
    static constexpr int SHOWN_LEVELS = 30;

    engine::Ref<engine::Text> playerLevelText;
    engine::Ref<engine::Image> image;
    /// Shown in the home scene and hidden in activities when set.
    engine::Ref<engine::GameObject> button;

    void OnLevelUp(int i, bool isLevelUp);
    /// Opens the level ladder without a level change.
    void OpenStatusPanel();
    void Show();
    void Hide();

protected:
    void OnStart() override;

private:
    engine::ScopedSubscription levelUp_;
    engine::ScopedSubscription startScene_;
    engine::ScopedSubscription activityScene_;
};
