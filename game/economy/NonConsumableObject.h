#pragma once
#include "game/economy/PurchaseableObject.h"

/// An item owned once and for good (a brush, an instrument, an activity).
class NonConsumableObject : public PurchaseableObject {
public:
    /// The wallet holds it.
    bool IsPurchased() override;
    /// Marks it owned, then takes the catalogue price.
    void Purchase() override;
    /// Takes `price` and marks it owned, in one wallet change (an owned one is only paid for).
    bool Purchase(int price) override;
};
