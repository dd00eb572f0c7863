/*
 * Fills a column of ready-made slots from a list of collections and lights the one being shown.
 * The slots are gathered from the children of Panel at start, or sooner if a list arrives first.
 * Showing a list opens the bar, and the showcase calls back here to move the highlight.
 */
#include "game/economy/showcase/VirutalIAPPanel.h"

#include "engine/core/Log.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void VirutalIAPPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get()); }

void VirutalIAPPanel::OnStart() {
    GatherSlots();
    anyScene_ = MySceneManager::AnyScene().Listen(this, [this] { ClosePanel(); });
}

void VirutalIAPPanel::GatherSlots() {
    itemSlots.clear();
    if (engine::GameObject* root = Panel.Get())
        for (VirtualItemSlot* slot : root->GetComponentsInChildren<VirtualItemSlot>(true)) itemSlots.emplace_back(slot);
}

void VirutalIAPPanel::ShowSlotsPanel(const std::vector<engine::Ref<BaseItemCollection>>& list) {
    if (list.empty()) return;
    // A scene that starts in the bar's own first frame may ask before the bar has looked.
    if (itemSlots.empty()) GatherSlots();
    // All slots go off first, so none from a longer earlier list stays up.
    for (const engine::Ref<VirtualItemSlot>& slot : itemSlots)
        if (slot) slot->Host().SetActive(false);
    if (list.size() > itemSlots.size())
        engine::Log::Warning("items", "the slot bar has " + std::to_string(itemSlots.size()) + " slots for " + std::to_string(list.size()) +
                                          " collections; the rest get none");
    // Places are kept: an empty second entry leaves the second slot hidden and the third
    // collection in the third slot.
    for (std::size_t i = 0; i < list.size() && i < itemSlots.size(); ++i)
        if (BaseItemCollection* collection = list[i].Get())
            if (VirtualItemSlot* slot = itemSlots[i].Get()) slot->SetSlot(collection);
    OpenPanel();
}

void VirutalIAPPanel::ShowSlotsPanel(const std::vector<engine::Ref<BaseItemCollection>>& list, BaseItemCollection* defaultItemCollection) {
    ShowSlotsPanel(list);
    if (VirtualItemShowcase* showcase = VirtualItemShowcase::Instance()) showcase->ShowcaseCollection(defaultItemCollection, true);
}

void VirutalIAPPanel::HighlightSlotByCollection(const BaseItemCollection* collection) {
    // The null test matters for slots without a collection, which would otherwise match a null
    // argument and light up.
    for (const engine::Ref<VirtualItemSlot>& ref : itemSlots)
        if (VirtualItemSlot* slot = ref.Get()) slot->Highlight(collection && slot->GetCollection() == collection);
}
