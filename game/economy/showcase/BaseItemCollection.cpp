/*
 * Decides which object of a collection is visible and which is chosen. Creation gathers the
 * objects before Init, because restoring a choice searches that list. Browsing changes only what
 * is visible; selecting also records the object and, where it has an id and the collection a key,
 * saves it for the next restore.
 */
#include "game/economy/showcase/BaseItemCollection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/PurchaseableObject.h"

void BaseItemCollection::OnCreate() {
    objects.clear();
    for (WorldObject* object : Host().GetComponentsInChildren<WorldObject>(true)) objects.emplace_back(object);
    Init();
}

void BaseItemCollection::Init() {
    // The default item is always owned, so the child can use it before buying anything.
    if (auto* item = dynamic_cast<PurchaseableObject*>(defaultItem.Get()); item && !item->IsPurchased()) item->Purchase(0);
    Apply(InitType);
}

void BaseItemCollection::OnLeavingCollection() { Apply(ExitType); }

void BaseItemCollection::Apply(ShowcaseType type) {
    switch (type) {
        case ShowcaseType::SetSavedOrDefault: SetSelectedOrDefaultItem(); break;
        case ShowcaseType::HideAll: HideAllItems(nullptr); break;
        case ShowcaseType::LeaveAsIs: break;
    }
}

// Leaves `selectedItem` and the saved id alone, so SetSavedOrDefault on leaving can undo the
// browsing.
void BaseItemCollection::Showcase(WorldObject* worldObj, bool forceShowcase) {
    if (forceShowcase || showcaseItem) HideAllItems(worldObj);
}

void BaseItemCollection::OnSelected(WorldObject* worldObj) {
    if (!worldObj) return;
    // With browsing shown in the scene the item is on view already.
    if (!showcaseItem) HideAllItems(worldObj);
    // An object that cannot be purchased, or a collection without a key, is still selected but not
    // saved.
    if (auto* item = dynamic_cast<PurchaseableObject*>(worldObj); item && !IAPGroupName.empty())
        engine::WalletStore::For(GetRuntime()).SetPlayerData(IAPGroupName, item->PurchasedID());
    // Runs before `selectedItem` changes, so the object's handler still finds the earlier
    // selection here.
    worldObj->OnSelected();
    selectedItem = worldObj;
}

bool BaseItemCollection::IsSameSelectedObj(const WorldObject* obj) const { return obj && selectedItem.Get() == obj; }

// The test for null matters: a Ref whose object is gone also gives null and would match it.
bool BaseItemCollection::Contains(const WorldObject* obj) const {
    return obj && std::any_of(objects.begin(), objects.end(), [obj](const engine::Ref<WorldObject>& o) { return o.Get() == obj; });
}

void BaseItemCollection::HideAllItems(WorldObject* except) {
    for (const engine::Ref<WorldObject>& ref : objects)
        if (WorldObject* object = ref.Get(); object && object != except) object->Hide();
    if (except) except->Show();
}

// Ownership is checked again, so a saved id whose item is not owned counts as no choice, as does a
// value that is not a string.
WorldObject* BaseItemCollection::SavedSelection() const {
    const std::optional<nlohmann::json> saved = engine::WalletStore::For(GetRuntime()).PlayerData(IAPGroupName);
    const std::string id = saved && saved->is_string() ? saved->get<std::string>() : "";
    if (saved && !saved->is_string()) engine::Log::Warning("items", "the choice saved under " + IAPGroupName + " is not an item id");
    if (id.empty()) {
        engine::Log::Debug("items", "selected id is empty");
        return nullptr;
    }
    for (const engine::Ref<WorldObject>& ref : objects)
        if (auto* item = dynamic_cast<PurchaseableObject*>(ref.Get()); item && item->IsPurchased() && item->PurchasedID() == id) return item;
    engine::Log::Debug("items", "Saved Object Not Found in section : " + IAPGroupName + " " + id);
    return nullptr;
}

void BaseItemCollection::SetSelectedOrDefaultItem() {
    WorldObject* chosen = IAPGroupName.empty() ? nullptr : SavedSelection();
    if (!chosen) chosen = defaultItem.Get();
    // With neither a saved nor a default item nothing is hidden and the selection stays as it was.
    if (!chosen) return;
    HideAllItems(chosen);
    // Set directly, not through OnSelected, so restoring neither saves again nor runs the object's
    // handler.
    selectedItem = chosen;
}
