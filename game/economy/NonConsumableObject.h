#pragma once
#include "game/economy/PurchaseableObject.h"

/// An item owned once and for good (a brush, an instrument, an activity).
class NonConsumableObject : public PurchaseableObject {
public:
    /// The wallet holds it.
    bool IsPurchased() override;
    /// Marks it owned, then takes the catalogue price.
    void Purchase() override;
    /// Marks it owned, then takes `price`: two wallet changes, owned first, each announced.
    void Purchase(int price) override;
};
