#pragma once
#include <string>

#include "game/economy/ItemDefinition.h"
#include "game/world/WorldObject.h"

namespace engine {
class WalletStore;
}

/// A world object the child can own: a brush, a paste, a food, an instrument, an activity.
/// Its id is its `Name` without spaces; price, picture and unlock level come from the item
/// catalogue. An item the catalogue does not hold is never sold (not even for nothing) and
/// never shown.
class PurchaseableObject : public WorldObject {
public:
    /// Set per item in its scene; spaces are dropped to make the id.
    std::string Name;

    std::string PurchasedID() const;
    std::string GetPurchaseId() const { return PurchasedID(); }
    /// The catalogue price; 0 (and a log line) for an item the catalogue does not hold.
    int Price();
    /// The catalogue entry, looked up once and kept; nothing when the catalogue lacks the item.
    const ItemDefinition* IAPObject();
    /// The level from which it sells at its normal price; −1 when none is set or the item is not in the catalogue.
    int GetUnlockLevel();
    /// In the catalogue, so it may be sold and shown.
    bool IsForSale() { return IAPObject() != nullptr; }

    virtual bool IsPurchased() { return false; }
    /// Records the purchase in the statistics record; the kinds of item add their own reaction.
    virtual void OnPurchase();
    virtual bool CanPurchaseMultiple() { return false; }
    virtual void OnUse() {}
    /// Buys at the catalogue price.
    virtual void Purchase() {}
    /// Buys at the price the caller charged (0 grants it), coins and item in one commit; false
    /// when the item is not sold, the balance does not cover `price` or the save refused it.
    virtual bool Purchase(int price) {
        (void)price;
        return false;
    }

    /// The world object's selection, then the statistics record and the "Activity" event.
    void OnSelected() override;
    /// Not shown when the catalogue does not hold the item.
    void Show() override;

protected:
    /// The run's wallet.
    engine::WalletStore& Wallet() const;
    /// False (and a log line) when the item may not be sold: it is not in the catalogue.
    bool MaySell();

private:
    bool lookedUp_ = false;
    const ItemDefinition* definition_ = nullptr;
};
