#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/economy/showcase/BaseItemCollection.h"

/// One button of the slot bar: the picture of the item chosen in a collection (the collection's
/// icon while none is); a tap opens it in the showcase, a second tap closes it.
class VirtualItemSlot : public engine::Component {
public:
    /// The slot's icon.
    engine::Ref<engine::Image> image;
    engine::Ref<BaseItemCollection> itemCollection;
    /// Lit while its collection is in the showcase.
    engine::Ref<engine::GameObject> highlightImage;

    /// Takes `collection`: its icon, and the slot shows.
    void SetSlot(BaseItemCollection* collection);
    BaseItemCollection* GetCollection() const { return itemCollection.Get(); }
    void Highlight(bool on);
    /// The slot's button handler.
    void OnClickHandle();

protected:
    // A choice made anywhere (the showcase, a saved one) shows on the slot the frame it is drawn.
    void OnLateUpdate() override;

private:
    void ShowChoice();
};
