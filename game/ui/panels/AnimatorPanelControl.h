#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/BasePanelProperties.h"

namespace engine {
class Animator;
}

/// Shows and hides a panel through its animation controller's bool "Open".
class AnimatorPanelControl : public BasePanelProperties {
public:
    static constexpr const char* OPEN = "Open";

    explicit AnimatorPanelControl(engine::Ref<engine::Animator> anim) : anim(std::move(anim)) {}

    void OpenPanel() override;
    void ClosePanel() override;
    /// Reads "Open"; false without an animator.
    bool IsOpen() const override;

    engine::Ref<engine::Animator> anim;
};
