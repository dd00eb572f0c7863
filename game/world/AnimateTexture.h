#pragma once
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

/// Scrolls its renderer's picture sideways (water, clouds), wrapping round.
class AnimateTexture : public engine::Component {
public:
    int speed = 1;

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    engine::SpriteRenderer* renderer_ = nullptr;  // on this object
    float width_ = 0.0f;
    float val = 0.0f;
};
