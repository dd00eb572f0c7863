#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/BasePanelProperties.h"

/// Shows a panel at full size and hides it by scaling it to nothing.
class ScalePanelControl : public BasePanelProperties {
public:
    explicit ScalePanelControl(engine::GameObject* panel) : Panel(panel) {}

    void OpenPanel() override;
    /// Ignored when already closed.
    void ClosePanel() override;
    bool IsOpen() const override;

    engine::Ref<engine::GameObject> Panel;
};
