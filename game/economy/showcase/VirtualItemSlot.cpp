/*
 * Keeps one slot button's picture in step with the choice made in its collection and opens that
 * collection in the showcase. SetSlot binds the collection, and ShowChoice then runs again each
 * late update, so nobody has to tell the slot of a new choice.
 */
#include "game/economy/showcase/VirtualItemSlot.h"

#include "engine/core/GameObject.h"
#include "game/economy/PurchaseableObject.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/panels/ButtonSound.h"

void VirtualItemSlot::SetSlot(BaseItemCollection* collection) {
    itemCollection = collection;
    ShowChoice();
    Host().SetActive(true);
}

void VirtualItemSlot::OnLateUpdate() { ShowChoice(); }

void VirtualItemSlot::ShowChoice() {
    BaseItemCollection* collection = itemCollection.Get();
    engine::Image* picture = image.Get();
    if (!collection || !picture) return;
    auto* chosen = dynamic_cast<PurchaseableObject*>(collection->selectedItem.Get());
    const ItemDefinition* definition = chosen ? chosen->IAPObject() : nullptr;
    // Falls back to the collection's icon when nothing is chosen, the choice has no definition, or
    // its icon is blank.
    const std::string& icon = definition && !definition->icon.empty() ? definition->icon : collection->icon;
    // Written just on a change, since this runs every frame.
    if (picture->sprite != icon) picture->sprite = icon;
}

void VirtualItemSlot::Highlight(bool on) {
    if (engine::GameObject* glow = highlightImage.Get()) glow->SetActive(on);
}

void VirtualItemSlot::OnClickHandle() {
    PlayButtonSound();
    // Passing true makes a tap on the collection already shown close it.
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance()) showcase->ShowcaseCollection(itemCollection.Get(), true);
}
