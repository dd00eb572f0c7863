#pragma once
#include "game/economy/PurchaseableObject.h"

/// An item owned as a count of uses (a paste, a mouthwash, a food): each purchase adds
/// `usesPerPurchase` uses, each use takes one.
class ConsumableObject : public PurchaseableObject {
public:
    /// May be bought again while some uses are left.
    bool canPurchaseMultiple = true;

    /// Uses left (the wallet's count of the item).
    int quantity() const;
    /// Stores max(value, 0).
    void quantity(int value);

    /// Some uses are left.
    bool IsPurchased() override { return quantity() > 0; }
    /// Adds the uses of one purchase, then takes the catalogue price.
    void Purchase() override;
    /// Takes `price` and adds the uses of one purchase, in one wallet change.
    bool Purchase(int price) override;
    /// Takes one use (never below 0).
    void OnUse() override;
    /// None left, or buying more is allowed.
    bool CanPurchaseMultiple() override { return quantity() == 0 || canPurchaseMultiple; }
    /// Uses one purchase gives (the catalogue's, 1 without an entry).
    int usesPerPurchase();
};
