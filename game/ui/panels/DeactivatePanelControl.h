#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/BasePanelProperties.h"

/// Shows a panel by switching its object on, with an optional backdrop picture switched with it.
class DeactivatePanelControl : public BasePanelProperties {
public:
    /// `image` is the backdrop (any picture component), or nullptr for none.
    explicit DeactivatePanelControl(engine::GameObject* panel, engine::Component* image = nullptr) : Panel(panel), image(image) {}

    void OpenPanel() override;
    void ClosePanel() override;
    bool IsOpen() const override;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
};
