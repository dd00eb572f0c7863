#pragma once
#include "game/foundation/BackPress.h"

/// The back key in an activity scene: may first ask for a rating (once a visit, never while
/// eating), then closes the top panel, shows again the panel the activity came from, or goes home.
class ActivitySceneInput : public BackPress {
public:
    /// The rating request was already offered in this visit of the scene.
    bool hasShownRateUs = false;

    void Execute() override;
};
