/*
 * Places this component's object at another object's pose or at the origin; a null source changes
 * nothing.
 */
#include "game/world/SimpleTransform.h"

void SimpleTransform::SetPosition(engine::GameObject* p) {
    if (p) HostTransform().Position(p->transform.Position());
}

void SimpleTransform::SetRotation(engine::GameObject* p) {
    if (p) HostTransform().Rotation(p->transform.Rotation());
}

void SimpleTransform::ResetTransform() {
    HostTransform().Position(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    HostTransform().Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SimpleTransform::ResetTransform(engine::GameObject* p) {
    SetPosition(p);
    SetRotation(p);
}
