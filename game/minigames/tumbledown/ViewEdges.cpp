#include "game/minigames/tumbledown/ViewEdges.h"

#include "engine/render/Camera.h"

namespace MiniGames::Games::TumbleDown {

void ViewEdges::OnLateUpdate() {
    const engine::Camera* camera = view.Get();
    if (!camera) return;
    const float half = camera->orthographicSize;
    // The camera stands back from the world: its children come forward onto the world's plane.
    const float depth = -camera->HostTransform().LocalPosition().z;
    if (engine::GameObject* top = thorns.Get()) top->transform.LocalPosition({0.0f, half, depth});
    if (engine::GameObject* bottom = catcher.Get()) bottom->transform.LocalPosition({0.0f, -half + CATCH_ABOVE_BOTTOM, depth});
}

}  // namespace MiniGames::Games::TumbleDown
