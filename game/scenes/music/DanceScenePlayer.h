#pragma once
#include "game/scenes/common/PerformingScenePlayer.h"

/// Bimbly on the dance floor: each dance of the shop is one whole animation of him with its
/// tune, and his eyes follow the child's finger while he dances.
class DanceScenePlayer : public PerformingScenePlayer<DanceScenePlayer> {
public:
    DanceScenePlayer() { Initialize(this); }

protected:
    /// The dances bring their own tunes.
    void PlayBGM() override { HoldBGM(); }
};
