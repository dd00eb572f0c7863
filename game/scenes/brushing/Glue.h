#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The blob of paste on the brush head, and the foam that grows on it while he brushes.
class Glue : public engine::Component {
public:
    /// The foam bubbles on the blob, scaled together.
    std::vector<engine::Ref<engine::GameObject>> foam;
    /// The foam's full size (uniform scale).
    float maxSize = 1.0f;
    /// Scale units a second the foam grows by.
    float speed = 0.5f;

    /// Every foam bubble to scale 0.
    void Reset();
    /// Grows the foam toward maxSize by at most one frame's worth of `speed`.
    void Expand();
    /// Gives every foam bubble the uniform scale `size`.
    void SetFoamSize(float size);

protected:
    void OnStart() override { Reset(); }
};
