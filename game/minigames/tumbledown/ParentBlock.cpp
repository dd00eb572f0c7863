#include "game/minigames/tumbledown/ParentBlock.h"

#include "engine/core/GameObject.h"

namespace MiniGames::Games::TumbleDown {

engine::GameObject* ParentBlock::Obstacle(int group) const {
    engine::GameObject* holder = (group == 0 ? firstGroup : secondGroup).Get();
    if (!holder || holder->transform.ChildCount() == 0) return nullptr;
    return &holder->transform.GetChild(0)->Owner();
}

void ParentBlock::OnUpdate() {
    if (!allowedMoving) return;
    glm::vec3 at = HostTransform().Position();
    // Turned only when going outwards, so a ledge placed beyond an end comes back instead of shaking there.
    if ((at.x <= SLIDE_LEFT && speed < 0.0f) || (at.x >= SLIDE_RIGHT && speed > 0.0f)) speed = -speed;
    at.x += speed;
    HostTransform().Position(at);
}

}  // namespace MiniGames::Games::TumbleDown
