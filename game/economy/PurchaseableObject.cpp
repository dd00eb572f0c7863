/*
 * Ties a scene object to its catalogue entry and to the wallet through one id, its `Name` without
 * spaces. Whether the entry exists decides if the object may be shown or sold, and the entry gives
 * its price and level. Purchases and selections are recorded under the same id.
 */
#include "game/economy/PurchaseableObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/ItemCatalogue.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/progress/PlayerInfoData.h"

// "Tooth Brush" gives "ToothBrush"; white space other than the plain space stays.
std::string PurchaseableObject::PurchasedID() const {
    std::string id = Name;
    std::erase(id, ' ');
    return id;
}

const ItemDefinition* PurchaseableObject::IAPObject() {
    // The flag is separate from the pointer so that a missing entry is remembered too, not
    // searched for again. `Name` must be set before the first lookup, since a later change is not
    // noticed.
    if (!lookedUp_) {
        definition_ = ItemCatalogue::For(GetRuntime()).Find(PurchasedID());
        lookedUp_ = true;
    }
    return definition_;
}

int PurchaseableObject::Price() {
    if (const ItemDefinition* item = IAPObject()) return item->price;
    engine::Log::Debug("items", PurchasedID() + "doesn't exists");
    return 0;
}

int PurchaseableObject::GetUnlockLevel() {
    const ItemDefinition* item = IAPObject();
    return item && item->unlockLevel ? *item->unlockLevel : -1;
}

void PurchaseableObject::OnPurchase() { PlayerInfoData::Instance().ItemInfoManager.ItemPurchased(PurchasedID()); }

void PurchaseableObject::OnSelected() {
    WorldObject::OnSelected();
    PlayerInfoData::Instance().ItemInfoManager.ItemSelected(PurchasedID());
    AnalyticsManager::SendEvent("Activity", GetRuntime().GetScenes().ActiveScene().Name(), PurchasedID());
}

void PurchaseableObject::Show() {
    if (!IsForSale()) {
        engine::Log::Warning("items", "not showing " + PurchasedID() + ": the catalogue does not hold it");
        // Returning alone would leave an object that is already visible on the screen.
        Hide();
        return;
    }
    WorldObject::Show();
}

engine::WalletStore& PurchaseableObject::Wallet() const { return engine::WalletStore::For(GetRuntime()); }

bool PurchaseableObject::MaySell() {
    if (IsForSale()) return true;
    engine::Log::Warning("items", "not selling " + PurchasedID() + ": the catalogue does not hold it");
    return false;
}
