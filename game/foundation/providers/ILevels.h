#pragma once
#include "engine/core/Event.h"

/// The level logic: its level-up event and its ladder of levels.
class ILevels {
public:
    virtual ~ILevels() = default;
    /// (level, is a level-up) on every change of the level.
    virtual engine::Event<int, bool>& OnLevelUp() = 0;
    /// Opens the level ladder; `levelChanged` false shows it without a new level.
    virtual void ShowStatusPanel(bool levelChanged) = 0;
    /// The current level; 0 until the level logic has started.
    virtual int PlayerLevel() const = 0;
    /// Back to the first level, saved and announced (the parents' "start again"); a stand-in
    /// that keeps no level has nothing to do.
    virtual void StartAgain() {}
};
