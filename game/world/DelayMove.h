#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Puts one object where another stands, at once (the playroom's toys).
class DelayMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> movingObject;
    engine::Ref<engine::GameObject> moveToObject;

    /// Copies moveToObject's position and rotation to movingObject.
    void Move();
};
