#pragma once
#include "game/foundation/BasePanelProperties.h"

/// A panel as the open-panel stack sees it.
class IGenericPanelControl : public BasePanelProperties {
public:
    /// While open, the scene's sound stays paused.
    virtual bool AffectsSceneAudio() const = 0;
    virtual void AffectsSceneAudio(bool value) = 0;
    /// Tracked by the panel stack and brought to the front when opened.
    virtual bool MoveForward() const = 0;
    virtual void MoveForward(bool value) = 0;
};
