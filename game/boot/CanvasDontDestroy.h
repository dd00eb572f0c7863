#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/ISharedCanvas.h"

/// Keeps the two interface layers shared by every scene (the interface canvas and the panel
/// canvas). Scenes may hide them; both come back whenever the home scene loads.
class CanvasDontDestroy : public engine::Component, public ISharedCanvas {
public:
    engine::Ref<engine::GameObject> UICanvas;
    engine::Ref<engine::GameObject> PanelCanvas;

    static CanvasDontDestroy* Instance() { return _instance(); }

    void ShowUICanvas();
    void HideUICanvas() override;
    void ShowPanelCanvas();
    void HidePanelCanvas();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// The first one made in the run: its provider of CanvasDontDestroy.
    static CanvasDontDestroy* _instance() { return Provided<CanvasDontDestroy>(); }

    engine::ScopedSubscription showUi_;
    engine::ScopedSubscription showPanels_;
};
