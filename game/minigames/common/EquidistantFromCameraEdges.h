#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Spreads four objects over four equal columns of the main camera's view when created, the
/// first in the rightmost column; their heights and depths stay.
class EquidistantFromCameraEdges : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> childrens;

protected:
    void OnCreate() override;
};
