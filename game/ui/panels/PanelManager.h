#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/IGenericPanelControl.h"

/// The stack of open panels. The one on top is the one drawn on top: the highest canvas layer
/// (the parental gate over the ad screens over the dialogs and panels), the last opened within
/// a layer. The back key closes them one by one; while any is open the scene's sound is paused;
/// a coin panel on top gets the coin counter beside it.
class PanelManager : public Singleton<PanelManager> {
public:
    PanelManager() { Initialize(this); }

    /// Puts `panel` on top (moving it there if it is already in the stack), pauses the scene
    /// sound, freezes the home character and brings the coin counter to a coin panel.
    void Add(IGenericPanelControl* panel);
    /// Takes `panel` out wherever it stands, then re-evaluates the sound and the coin counter.
    void Remove(IGenericPanelControl* panel);
    /// The top panel that still exists (drawn over every other open one), or nullptr.
    IGenericPanelControl* GetLastPanel() const;
    /// Asks the top panel to close; the panel takes itself off the stack.
    void RemoveLastPanel();

    /// The open panels in opening order, those already destroyed left out.
    std::vector<IGenericPanelControl*> OpenedPanels() const;

private:
    bool IsAudioAffectedByAnyOpenPanel() const;
    void PruneDestroyed();
    /// Takes out the last entry of `panel`, if any.
    void EraseLast(const IGenericPanelControl* panel);
    static void ShowCoinCounterFor(IGenericPanelControl* top);

    std::vector<engine::Ref<IGenericPanelControl>> openedPanels_;
};
