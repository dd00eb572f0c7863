#pragma once
#include <string>

#include "game/economy/NonConsumableObject.h"

/// A toothbrush of the shop. Selecting it puts a copy of its model in the brush holder.
class Brush : public NonConsumableObject {
public:
    /// Template of the brush model; its first child is the brush head.
    std::string model;

    void OnSelected() override;
};
