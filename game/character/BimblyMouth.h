#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Shapes the mouth from the mouth bone's turn about z (what lip-sync and the clips drive):
/// the open mouth grows taller with the angle and replaces the closed smile once it shows.
/// The shapes are turned back so the mouth never tilts.
class BimblyMouth : public engine::Component {
public:
    engine::Ref<engine::GameObject> bone;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> closed;
    /// Degrees of turn that open the mouth fully.
    float fullOpenDegrees = 16.0f;
    /// Below this opening (0..1) the closed smile shows.
    float showOpenAt = 0.08f;

    /// 0 closed .. 1 fully open, from the bone's angle now.
    float Opening() const;

protected:
    void OnLateUpdate() override;
};
