#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PurchaseableObject.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/economy/showcase/ButtonWobble.h"
#include "game/economy/showcase/ShowcaseEnums.h"
#include "game/economy/unlocks/PurchaseWatchVideo.h"
#include "game/foundation/providers/IItemShowcase.h"
#include "game/ui/panels/BasePanel.h"

/// The panel that slides up from the bottom and shows one item of a collection at a time: its
/// name, picture, price or lock level, an action button (buy, select or play) and arrows to
/// step through the collection. Closed after every scene load.
class VirtualItemShowcase : public BasePanel<VirtualItemShowcase>, public IItemShowcase {
public:
    /// The collection shown, or empty.
    engine::Ref<BaseItemCollection> currentObjects;
    /// The item shown.
    engine::Ref<WorldObject> currentObject;
    /// Its place in the collection.
    int index = 0;

    engine::Ref<engine::LocalizedText> itemName;
    /// A food's share of energy ("25%"); empty for other items.
    engine::Ref<engine::Text> foodVal;
    engine::Ref<engine::Image> itemPreview;
    /// The action button: price, "Select" or "Play".
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::Button> nextBtn;
    /// Shows the level that unlocks the item at its normal price.
    engine::Ref<engine::Button> LockedBtn;
    engine::Ref<engine::CanvasGroup> nextBtncanvasGroup;
    engine::Ref<engine::CanvasGroup> prevBtnCanvasGroup;
    /// Hides the whole showcase without closing it.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The sliding rectangle.
    engine::Ref<engine::RectTransform> Panel;
    /// Wobbles the action button while enabled.
    engine::Ref<ButtonWobble> playWobbleEffect;
    /// The offer of the food shown for a video.
    engine::Ref<PurchaseWatchVideo> watchVideo;

    /// A coin purchase was started and is not finished yet.
    bool isPurchasing = false;

    /// Raised after the showcase opens and after it closes.
    engine::Event<> OnOpenEvent;
    engine::Event<> OnCloseEvent;

    /// Alpha of an arrow that cannot be pressed.
    static constexpr float DISABLED_ARROW_ALPHA = 0.3f;

    VirtualItemShowcase() { Initialize(this); }

    /// Shows the first item of `collection`; the collection already shown is closed instead
    /// when `closeIfSameCollection` is set. An empty collection closes the showcase.
    void ShowcaseCollection(BaseItemCollection* collection, bool closeIfSameCollection);
    /// Fills the panel for `worldObject`; `justPurchased` selects an item bought just now.
    void ShowcaseItem(WorldObject* worldObject, bool justPurchased);
    void ShowNextVariation();
    void ShowPreviousVariation();
    /// Buys, buys again, or selects the item shown.
    void OnActionBtnClicked();
    /// Starts a coin purchase of `item`, asking first as `showDialog` says; twice the price
    /// below the item's unlock level. Nothing happens for an item that is not for sale, or is
    /// owned and may not be bought again.
    void CheckForPriceAndInitPurchase(PurchaseableObject* item, ShowDialog showDialog);
    /// A collection is shown and holds `item`.
    bool CheckIfSameCollection(const PurchaseableObject* item) const;
    /// Seen and touchable, or see-through with touches passing, without closing.
    void SetVisible(bool visible);
    void SetWobbleEffect(bool on);
    /// Dims the arrow that leads nowhere.
    void AlignObjects();

    void OpenPanel() override;
    /// Also applies the shown collection's exit rule and clears the slot highlight.
    void ClosePanel() override;
    bool IsShown() const override { return IsOpen(); }
    void PutAway() override { ClosePanel(); }

protected:
    void SetPanel() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartPurchase(PurchaseableObject* item);
    /// The wallet's change listener: finishes the purchase in progress.
    void FinishPurchase();
    void ShowcaseCurrentIndex();
    void OfferMoreCoins(PurchaseableObject* item);

    /// The item being bought, kept from the start of the purchase to its end.
    engine::Ref<PurchaseableObject> purchasing_;
    engine::ScopedSubscription anyScene_;
    engine::ScopedSubscription walletChanged_;
};
