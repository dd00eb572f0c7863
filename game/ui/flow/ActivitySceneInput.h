#pragma once
#include "game/foundation/BackPress.h"

/// The back key (and the house button) in an activity scene. The top-most thing goes first:
/// the top panel (the parental gate, a dialog, an ad screen or a panel), then the item
/// showcase. With nothing open it may ask for a rating (once a visit, never while eating),
/// then shows again the panel the activity came from, or goes home; an activity that came
/// from no panel (a promotion, a jump) goes home at once.
class ActivitySceneInput : public BackPress {
public:
    /// The rating request was already offered in this visit of the scene.
    bool hasShownRateUs = false;

    void Execute() override;

private:
    bool PutShowcaseAway();
    bool OfferRating();
};
