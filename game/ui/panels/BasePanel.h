#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/BasePanelProperties.h"
#include "game/foundation/IGenericPanelControl.h"
#include "game/ui/panels/PanelManager.h"

/// Base of every overlay. How it shows and hides is the strategy `panelControl` that the
/// derived panel makes in SetPanel(); this class keeps the open-panel stack right.
/// Derived panels that override OpenPanel()/ClosePanel() call these to keep the stack right.
template <class T>
class BasePanel : public Singleton<T>, public IGenericPanelControl {
public:
    /// While open, the scene's sound stays paused.
    bool affectsSceneAudio = true;
    /// Tracked by the panel stack and brought to the front when opened.
    bool moveForward = true;
    /// The show/hide strategy, made by SetPanel().
    std::unique_ptr<BasePanelProperties> panelControl;

    bool AffectsSceneAudio() const override { return affectsSceneAudio; }
    void AffectsSceneAudio(bool value) override { affectsSceneAudio = value; }
    bool MoveForward() const override { return moveForward; }
    void MoveForward(bool value) override { moveForward = value; }

    void OpenPanel() override {
        if (panelControl) panelControl->OpenPanel();
        TracePanel("panel_opened");
        if (MoveForward()) {
            this->HostTransform().SetAsLastSibling();
            if (PanelManager* manager = PanelManager::Instance()) manager->Add(this);
        }
    }
    void ClosePanel() override {
        if (panelControl) panelControl->ClosePanel();
        TracePanel("panel_closed");
        if (MoveForward())
            if (PanelManager* manager = PanelManager::Instance()) manager->Remove(this);
    }
    bool IsOpen() const final { return panelControl && panelControl->IsOpen(); }

protected:
    // Each panel registers itself with Initialize(this) in its own constructor: here T does
    // not exist yet.
    BasePanel() = default;

    void OnCreate() override {
        Singleton<T>::OnCreate();
        SetPanel();
        // A panel saved open in its scene counts as opened.
        if (IsOpen() && MoveForward())
            if (PanelManager* manager = PanelManager::Instance()) manager->Add(this);
    }
    /// Makes `panelControl`.
    virtual void SetPanel() = 0;

private:
    void TracePanel(const char* event) {
        this->GetRuntime().GetTrace().Write(event, {{"name", this->Host().Name()}});
    }
};
