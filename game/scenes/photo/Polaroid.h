#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// One instant-photo frame design. The photo sits under `parent`, the frame's window.
class Polaroid : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;

    void Activate() { Host().SetActive(true); }
    void Deactivate() { Host().SetActive(false); }
};
