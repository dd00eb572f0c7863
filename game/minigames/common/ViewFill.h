#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

/// Stretches a picture (a soft gradient: it bears stretching) over the whole view of the main
/// camera and keeps it there as the view moves, so no window shape shows an edge behind a game.
class ViewFill : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> picture;

protected:
    // After the view has moved and been fitted to the window, before drawing.
    void OnLateUpdate() override;
};
