#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// Copies positions and rotations between objects (bound to buttons and animation events).
class SimpleTransform : public engine::Component {
public:
    void SetPosition(engine::GameObject* p);
    void SetRotation(engine::GameObject* p);
    /// Back to the origin, unrotated.
    void ResetTransform();
    /// To p's position and rotation.
    void ResetTransform(engine::GameObject* p);
};
