#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace MiniGames::Games::AlleyBird {

/// The two side walls of the alley, on the camera: their inner faces stand `inset` inside the
/// screen's left and right edges at every window shape, and their bricks slide as the view
/// climbs, so the walls seem fixed to the alley.
class ColldierPosition : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> left, right;
    engine::Ref<engine::SpriteRenderer> leftBricks, rightBricks;
    /// How much of each wall shows, world units.
    float inset = 0.5f;
    /// Width of a wall's contact box.
    float width = 1.0f;
    /// Height of the bricks' picture, world units: one slide of it is one picture.
    float bricksHeight = 8.0f;

protected:
    void OnStart() override { Place(); }
    void OnLateUpdate() override { Place(); }

private:
    void Place();
};

}  // namespace MiniGames::Games::AlleyBird
