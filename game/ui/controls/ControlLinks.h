#pragma once
#include <functional>

#include "engine/core/Event.h"

/// The pieces of the game that the shared controls call but that live elsewhere (panels,
/// sound players, the level logic). Their owners fill these in when they are created; an
/// absent hook does nothing, so the controls work before and without them.
struct ControlLinks {
    /// ActivitiesManagerPanel::Instance()->OpenPanel().
    std::function<void()> OpenActivitiesPanel;
    /// LevelLadderPanel::Instance()->ShowStatusPanel(false).
    std::function<void()> OpenLevelLadder;
    /// Opens the more-apps panel of the house promotions.
    std::function<void()> OpenMoreApps;
    /// RateUsManager::OpenRateUsDialog(direct).
    std::function<void(bool)> OpenRateUsDialog;
    /// MenuAudioPlayer's and BGMAudioPlayer's IsPaused(paused).
    std::function<void(bool)> SetMenuAudioPaused;
    std::function<void(bool)> SetMusicPaused;
    /// &LevelProgress::OnLevelUp (level, is a level-up).
    std::function<engine::Event<int, bool>*()> LevelUpEvent;

    static ControlLinks& Hooks();
};
