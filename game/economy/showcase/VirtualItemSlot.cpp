/*
 * Links a slot to one collection and passes its taps to the showcase. A slot without a collection
 * passes null, which closes the showcase.
 */
#include "game/economy/showcase/VirtualItemSlot.h"

#include "engine/core/GameObject.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/panels/ButtonSound.h"

void VirtualItemSlot::SetSlot(BaseItemCollection* collection) {
    itemCollection = collection;
    // A null collection leaves the picture as it was, but the slot is still shown.
    if (engine::Image* picture = image.Get(); picture && collection) picture->sprite = collection->icon;
    Host().SetActive(true);
}

void VirtualItemSlot::Highlight(bool on) {
    if (engine::GameObject* glow = highlightImage.Get()) glow->SetActive(on);
}

void VirtualItemSlot::OnClickHandle() {
    PlayButtonSound();
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance()) showcase->ShowcaseCollection(itemCollection.Get(), true);
}
