/*
 * Copies the pose once per call, with no following afterwards; both objects must exist.
 */
#include "game/world/DelayMove.h"

void DelayMove::Move() {
    engine::GameObject* moving = movingObject.Get();
    engine::GameObject* to = moveToObject.Get();
    if (!moving || !to) return;
    moving->transform.Position(to->transform.Position());
    moving->transform.Rotation(to->transform.Rotation());
}
