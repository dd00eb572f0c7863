#pragma once
#include "game/economy/NonConsumableObject.h"

/// A pose (or a massage's start) of the yoga room's shop: chosen and played, he does it.
/// Its id names his animation trigger.
class YogaPose : public NonConsumableObject {
public:
    void OnSelected() override;
};
