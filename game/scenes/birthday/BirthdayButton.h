#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

/// The cake button of the home screen, from level 10: it opens his birthday party. Hidden in
/// every other scene.
class BirthdayButton : public engine::Component {
public:
    /// Shown from this player level.
    static constexpr int FROM_LEVEL = 10;
    engine::Ref<engine::GameObject> button;

    void Show();
    void Hide();
    void OpenBirthdayScene();

protected:
    void OnStart() override;

private:
    void OnHome();

    engine::ScopedSubscription home_;
    engine::ScopedSubscription activity_;
};
