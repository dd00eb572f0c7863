#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/VirtualItemSlot.h"
#include "game/ui/panels/BasePanel.h"

/// The bar of slot buttons, one per item collection of the scene. Closed after every scene
/// load until the scene's item list fills it.
class VirutalIAPPanel : public BasePanel<VirutalIAPPanel> {
public:
    /// Every slot below `Panel` (inactive ones too), gathered on the first frame.
    std::vector<engine::Ref<VirtualItemSlot>> itemSlots;
    /// The bar's root object.
    engine::Ref<engine::GameObject> Panel;

    VirutalIAPPanel() { Initialize(this); }

    /// Slot i takes collection i (empty entries leave their slot off); then the bar opens.
    /// An empty list changes nothing.
    void ShowSlotsPanel(const std::vector<engine::Ref<BaseItemCollection>>& list);
    /// The same, then the showcase shows `defaultItemCollection` (closing it when it is the
    /// one shown already).
    void ShowSlotsPanel(const std::vector<engine::Ref<BaseItemCollection>>& list, BaseItemCollection* defaultItemCollection);
    /// Lights the slot of `collection` and no other; nullptr lights none.
    void HighlightSlotByCollection(const BaseItemCollection* collection);

protected:
    void SetPanel() override;
    void OnStart() override;

private:
    void GatherSlots();

    engine::ScopedSubscription anyScene_;
};
