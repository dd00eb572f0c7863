#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Keeps the two interface layers shared by every scene (the interface canvas and the panel
/// canvas). Scenes may hide them; both come back whenever the home scene loads.
class CanvasDontDestroy : public engine::Component {
public:
    engine::Ref<engine::GameObject> UICanvas;
    engine::Ref<engine::GameObject> PanelCanvas;

    static CanvasDontDestroy* Instance() { return _instance.Get(); }

    void ShowUICanvas();
    void HideUICanvas();
    void ShowPanelCanvas();
    void HidePanelCanvas();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<CanvasDontDestroy> _instance;
};
