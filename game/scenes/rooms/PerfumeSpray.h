#pragma once
#include "game/economy/NonConsumableObject.h"

/// The perfume of the wardrobe: used, he sprays a little with the bottle in his hand.
class PerfumeSpray : public NonConsumableObject {
public:
    void OnSelected() override;
};
