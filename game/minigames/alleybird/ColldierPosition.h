#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace MiniGames::Games::AlleyBird {

/// The two side walls of the alley, which climb with the view: their inner faces stand `inset`
/// inside the screen's left and right edges at every window shape, and they keep to whole rows
/// of bricks, so the bricks seem fixed to the alley.
class ColldierPosition : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> left, right;
    /// How much of each wall shows, world units.
    float inset = 0.5f;
    /// Width of a wall's contact box.
    float width = 1.0f;
    /// Height of the bricks' pattern, world units.
    float brickRow = 1.0f;

protected:
    void OnStart() override { Place(); }
    void OnLateUpdate() override { Place(); }

private:
    void Place();
};

}  // namespace MiniGames::Games::AlleyBird
