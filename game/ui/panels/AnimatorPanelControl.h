#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/BasePanelProperties.h"

namespace engine {
class Animator;
}

/// Shows and hides a panel through its animation controller's bool "Open". A panel whose
/// animation is missing or damaged opens and closes at once, by its scale, so a broken file
/// never leaves a panel over the screen.
class AnimatorPanelControl : public BasePanelProperties {
public:
    static constexpr const char* OPEN = "Open";

    /// Without a working animation the panel starts closed.
    explicit AnimatorPanelControl(engine::Ref<engine::Animator> anim);

    void OpenPanel() override;
    void ClosePanel() override;
    /// Reads "Open"; without a working animation, whether it was last opened.
    bool IsOpen() const override;

    engine::Ref<engine::Animator> anim;

private:
    /// The controller has the "Open" switch and states that move something.
    bool Animated() const;
    void ShowAtOnce(bool open);

    bool open_ = false;
};
