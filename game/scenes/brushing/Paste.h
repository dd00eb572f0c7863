#pragma once
#include <string>

#include "game/economy/ConsumableObject.h"

/// A toothpaste of the shop. Selecting it puts its tube in the paste holder; each squeeze
/// puts its blob on the brush. However often it is squeezed, a visit uses one unit.
class Paste : public ConsumableObject {
public:
    /// Template of the tube shown in the paste holder.
    std::string model;
    /// Template of the blob this paste puts on the brush head.
    std::string pasteGlue;
    /// Squeezed in this visit.
    bool hasUsed = false;

    void OnSelected() override;
    /// Only marks the paste as used: the unit is taken when the scene is left.
    void OnUse() override { hasUsed = true; }

protected:
    void OnDestroy() override;
};
