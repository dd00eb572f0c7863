#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace MiniGames::Games::TumbleDown {

/// Keeps the thorns (tagged "death") along the top edge of the view and the catch (tagged
/// "smooth") a little above its bottom edge, whatever the window's shape.
class ViewEdges : public engine::Component {
public:
    /// How far above the bottom edge the ball makes the view catch up.
    static constexpr float CATCH_ABOVE_BOTTOM = 1.2f;

    engine::Ref<engine::Camera> view;
    engine::Ref<engine::GameObject> thorns;
    engine::Ref<engine::GameObject> catcher;

protected:
    void OnLateUpdate() override;
};

}  // namespace MiniGames::Games::TumbleDown
