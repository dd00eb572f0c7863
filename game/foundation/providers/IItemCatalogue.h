#pragma once

/// The item catalogue as the storage facade reaches it.
class IItemCatalogue {
public:
    virtual ~IItemCatalogue() = default;
    /// Takes the items bought with coins out of the wallet.
    virtual void RemoveCoinBoughtItems() = 0;
};
