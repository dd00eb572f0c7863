#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// Scales a game's play area to the largest that fits its canvas below the top bar (the house
/// button, the score): on a 16:9 window it keeps about its own size, on a 4:3 or an upright
/// one it grows into the room the canvas has there, so the play stays big for small fingers.
class PlayAreaFit : public engine::Component {
public:
    engine::Ref<engine::RectTransform> area;
    /// Canvas units kept free at the top, and at every other edge.
    float topStrip = 150.0f;
    float margin = 20.0f;

    /// The scale for a canvas of this size (canvas units).
    float ScaleFor(glm::vec2 canvas) const;

protected:
    // Before drawing: a window resized by the player is fitted the same frame.
    void OnLateUpdate() override;
};
