/*
 * Drives the panel that shows one item of a collection, steps through its neighbours and sells,
 * selects or plays it. ShowcaseCollection picks the collection and the starting place, and
 * ShowcaseItem then fills the panel for one object. The action button either hands the object to
 * its collection or goes through CheckForPriceAndInitPurchase to StartPurchase. A purchase ends
 * through the wallet: its change event runs FinishPurchase, which shows the bought item again as
 * owned. isPurchasing and purchasing_ link the two halves, so they have to be set before the
 * wallet is touched.
 */
#include "game/economy/showcase/VirtualItemShowcase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/CoinPurchase.h"
#include "game/economy/showcase/IFoodFill.h"
#include "game/economy/showcase/ShowcaseButtons.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/progress/LevelProgress.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/MovePanelControl.h"

namespace {
// These are phrase keys for the localized texts, not the words put on screen.
constexpr const char* PHRASE_EMPTY = "Empty";
constexpr const char* PHRASE_SELECT = "Select";
constexpr const char* PHRASE_PLAY = "Play";

// Signed on purpose: count - 1 is then -1 for an empty collection, where an unsigned size would
// wrap to a huge number.
int Count(const BaseItemCollection& collection) { return static_cast<int>(collection.objects.size()); }

/// A food's share of energy as the child reads it, in whole percent: 0.25 reads "25%" (and
/// 0.15, which a float holds as 0.150000006, reads "15%").
std::string FoodShare(WorldObject& object) {
    // The cast gives null for an object that is no food, and the text is then left blank.
    const auto* food = dynamic_cast<const IFoodFill*>(&object);
    return food ? std::to_string(std::lround(food->FillValue() * 100.0f)) + "%" : "";
}
}  // namespace

void VirtualItemShowcase::SetPanel() {
    engine::RectTransform* rect = Panel.Get();
    const float height = rect ? rect->Size().y : 0.0f;
    // The second position lies two panel heights down: a panel 300 high gets -600. Without a
    // rectangle the height is 0 and both positions are the same.
    panelControl = std::make_unique<MovePanelControl>(rect, glm::vec2{0.0f, 0.0f}, glm::vec2{0.0f, -2.0f * height}, true, true);
}

void VirtualItemShowcase::OnCreate() {
    BasePanel<VirtualItemShowcase>::OnCreate();
    GetRuntime().Provide<IItemShowcase>(*this);
}

void VirtualItemShowcase::OnDestroy() { GetRuntime().Withdraw<IItemShowcase>(*this); }

void VirtualItemShowcase::OnStart() {
    // A scene change closes the panel, which also lets go of the old scene's collection.
    anyScene_ = MySceneManager::AnyScene().Listen(this, &VirtualItemShowcase::ClosePanel);
    // This hears wallet changes from elsewhere too, so FinishPurchase has to check that a purchase
    // of its own is under way.
    walletChanged_ = engine::WalletStore::For(GetRuntime()).Changed.Listen(this, &VirtualItemShowcase::FinishPurchase);
}

void VirtualItemShowcase::OpenPanel() {
    BasePanel<VirtualItemShowcase>::OpenPanel();
    OnOpenEvent.Raise();
}

void VirtualItemShowcase::ClosePanel() {
    BasePanel<VirtualItemShowcase>::ClosePanel();
    // The collection is told before the reference is emptied. A second close finds none and skips
    // this step, but still clears the highlight and raises OnCloseEvent.
    if (BaseItemCollection* collection = currentObjects.Get()) collection->OnLeavingCollection();
    currentObjects.Reset();
    if (VirutalIAPPanel* bar = VirutalIAPPanel::Instance()) bar->HighlightSlotByCollection(nullptr);
    OnCloseEvent.Raise();
}

void VirtualItemShowcase::ShowcaseCollection(BaseItemCollection* collection, bool closeIfSameCollection) {
    // A null collection is treated like an empty one. Past this check objects holds at least one
    // entry, which the indexing at the end needs.
    if (!collection || collection->objects.empty()) {
        ClosePanel();
        return;
    }
    if (BaseItemCollection* current = currentObjects.Get()) {
        if (current == collection) {
            // Emptied before ClosePanel, which then finds no collection and does not call
            // OnLeavingCollection. When the panel stays open, the same collection is simply set
            // again below.
            currentObjects.Reset();
            if (closeIfSameCollection) {
                ClosePanel();
                return;
            }
        } else {
            current->OnLeavingCollection();
        }
    }
    index = 0;
    // With the third of five objects selected, index becomes 2. If the selected item is not in the
    // list, index stays 0 and the first object opens.
    if (collection->opensOnSelected)
        for (std::size_t i = 0; i < collection->objects.size(); ++i)
            if (collection->objects[i].Get() == collection->selectedItem.Get()) index = static_cast<int>(i);
    // Set before ShowcaseItem runs, because that returns early while no collection is current.
    currentObjects = collection;
    if (VirutalIAPPanel* bar = VirutalIAPPanel::Instance()) bar->HighlightSlotByCollection(collection);
    OpenPanel();
    ShowcaseItem(collection->objects[static_cast<std::size_t>(index)].Get(), false);
}

void VirtualItemShowcase::ShowcaseItem(WorldObject* worldObject, bool justPurchased) {
    SetVisible(true);
    // Showing an item ends the wait for a purchase, so a later wallet change is not taken for its
    // completion.
    isPurchasing = false;
    BaseItemCollection* collection = currentObjects.Get();
    if (!worldObject || !collection) return;
    // A plain world object casts to null here, which withdraws the video offer.
    if (PurchaseWatchVideo* offer = watchVideo.Get()) offer->SetFreeItem(dynamic_cast<PurchaseableObject*>(worldObject));
    // Showing the same object again, as after a purchase, skips this block and just refreshes the
    // texts and buttons below.
    if (worldObject != currentObject.Get()) {
        currentObject = worldObject;
        const auto at = std::find_if(collection->objects.begin(), collection->objects.end(),
                                     [worldObject](const engine::Ref<WorldObject>& o) { return o.Get() == worldObject; });
        // The object may come from outside the arrows, so its place is looked up to keep them in
        // step. An object missing from the list leaves index as it was.
        if (at != collection->objects.end()) index = static_cast<int>(at - collection->objects.begin());
        collection->Showcase(worldObject, false);
    }
    // The wobble and the empty name are defaults that the cases below override.
    SetWobbleEffect(true);
    if (engine::LocalizedText* name = itemName.Get()) name->SetParams(PHRASE_EMPTY);

    auto* item = dynamic_cast<PurchaseableObject*>(worldObject);
    // A definition can only come from a purchaseable item, so past the check below item is not
    // null either.
    const ItemDefinition* definition = item ? item->IAPObject() : nullptr;
    if (!definition) {
        // A plain world object, or an item the catalogue does not hold: nothing to buy.
        ShowcaseButtons::Hide(LockedBtn.Get());
        ShowcaseButtons::SetPhrase(buyBtn.Get(), PHRASE_SELECT, item == nullptr);
        AlignObjects();
        return;
    }
    if (engine::LocalizedText* name = itemName.Get()) name->SetParams(definition->id);
    if (engine::Text* share = foodVal.Get()) share->SetText(FoodShare(*item));
    if (engine::Image* preview = itemPreview.Get()) preview->sprite = definition->icon;

    if (item->IsPurchased()) {
        // An item that can be bought again keeps a price on its button even when owned.
        if (item->CanPurchaseMultiple()) {
            ShowcaseButtons::SetText(buyBtn.Get(), std::to_string(item->Price()), true);
        } else {
            // Selecting comes before the wobble check below, so a choice made here already counts
            // there.
            if (justPurchased) collection->OnSelected(item);
            ShowcaseButtons::SetPhrase(buyBtn.Get(), collection->interactionType == InteractionType::Play ? PHRASE_PLAY : PHRASE_SELECT, true);
        }
        // The button stops wobbling when the item is the current choice, as pressing it would
        // change nothing.
        if (collection->interactionType == InteractionType::Select && collection->IsSameSelectedObj(item)) SetWobbleEffect(false);
        ShowcaseButtons::Hide(LockedBtn.Get());
        AlignObjects();
        return;
    }
    const int unlockLevel = item->GetUnlockLevel();
    // The lock informs but does not block buying. With unlock level 5, a player at level 3 sees
    // "5" on it, and a player at level 5 sees no lock.
    if (LevelProgress::PlayerLevel() < unlockLevel)
        ShowcaseButtons::SetText(LockedBtn.Get(), std::to_string(unlockLevel), true);
    else
        ShowcaseButtons::Hide(LockedBtn.Get());
    // The price on the button is the one the purchase asks.
    ShowcaseButtons::SetText(buyBtn.Get(), std::to_string(CoinPurchase::Cost(*item, LevelProgress::PlayerLevel())), true);
    AlignObjects();
}

void VirtualItemShowcase::AlignObjects() {
    const BaseItemCollection* collection = currentObjects.Get();
    const int count = collection ? Count(*collection) : 0;
    const auto align = [](engine::Button* arrow, engine::CanvasGroup* group, bool enabled) {
        if (arrow) {
            // An arrow that leads nowhere stays in place, dimmed and unpressable, instead of
            // disappearing.
            arrow->Host().SetActive(true);
            arrow->Interactable(enabled);
        }
        if (group) group->Alpha(enabled ? 1.0f : DISABLED_ARROW_ALPHA);
    };
    // With three items, index 0 enables just the next arrow, index 1 both, and index 2 just the
    // previous one. A single item disables both.
    align(nextBtn.Get(), nextBtncanvasGroup.Get(), index < count - 1);
    align(prevBtn.Get(), prevBtnCanvasGroup.Get(), index > 0);
}

void VirtualItemShowcase::ShowNextVariation() {
    // The step may leave the range for a moment; ShowcaseCurrentIndex brings it back before it is
    // used.
    ++index;
    PlayButtonSound();
    ShowcaseCurrentIndex();
}

void VirtualItemShowcase::ShowPreviousVariation() {
    --index;
    PlayButtonSound();
    ShowcaseCurrentIndex();
}

void VirtualItemShowcase::ShowcaseCurrentIndex() {
    BaseItemCollection* collection = currentObjects.Get();
    // Leaving here when the list is empty also protects the clamp, whose upper bound would be -1,
    // below its lower bound of 0.
    if (!collection || collection->objects.empty()) return;
    // The arrows are off at the ends; a call from elsewhere still stays inside the collection.
    index = std::clamp(index, 0, Count(*collection) - 1);
    ShowcaseItem(collection->objects[static_cast<std::size_t>(index)].Get(), false);
}

void VirtualItemShowcase::OnActionBtnClicked() {
    PlayButtonSound();
    // The press has been answered, so the wobble stops; ShowcaseItem starts it again when it next
    // fills the panel.
    SetWobbleEffect(false);
    WorldObject* object = currentObject.Get();
    if (!object) return;
    auto* item = dynamic_cast<PurchaseableObject*>(object);
    // The order matters: an item not yet owned is bought first, and buying again is tried next,
    // without a question. What remains, owned items and plain objects, goes to the collection.
    if (item && !item->IsPurchased()) return CheckForPriceAndInitPurchase(item, ShowDialog::OnPriceChange);
    if (item && item->CanPurchaseMultiple()) return CheckForPriceAndInitPurchase(item, ShowDialog::No);
    if (BaseItemCollection* collection = currentObjects.Get()) collection->OnSelected(object);
}

void VirtualItemShowcase::CheckForPriceAndInitPurchase(PurchaseableObject* item, ShowDialog showDialog) {
    if (!item) return;
    if (!item->IsForSale() || (item->IsPurchased() && !item->CanPurchaseMultiple())) {
        // Nothing to sell: charging would take coins for an item the child cannot get or has.
        engine::Log::Info("items", "not buying " + item->PurchasedID() + ": not for sale or owned already");
        return;
    }
    const int unlockLevel = item->GetUnlockLevel();
    // Comparing the cost with the normal price tells whether the item is early. At price 100 and
    // unlock level 5, a player at level 3 is asked for 200, so the dialog names level 5 and 200
    // coins. From level 5 on both are 100 and the purchase starts at once.
    const int early = CoinPurchase::Cost(*item, LevelProgress::PlayerLevel());
    // Bought before its level costs more, and the child is asked first unless told not to.
    if (early == item->Price() || showDialog == ShowDialog::No) return StartPurchase(item);
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("items", "no dialogs: the early purchase of " + item->PurchasedID() + " is not offered");
        return;
    }
    const ItemDefinition* definition = item->IAPObject();
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_LockedItemText", {unlockLevel, early}), definition ? definition->icon : "",
                                PhraseBuilder("Dialog_Buy"), true,
                                [self = engine::Ref<VirtualItemShowcase>(this), bought = engine::Ref<PurchaseableObject>(item)](
                                    ButtonClickType result) {
                                    if (result != ButtonClickType::ACCEPT) return;
                                    // The answer comes later, when the showcase or the item may be
                                    // gone, so both references are tested. StartPurchase works the
                                    // cost out again for the level the player has by then.
                                    if (VirtualItemShowcase* showcase = self.Get(); showcase && bought)
                                        showcase->StartPurchase(bought.Get());
                                });
}

bool VirtualItemShowcase::CheckIfSameCollection(const PurchaseableObject* item) const {
    const BaseItemCollection* collection = currentObjects.Get();
    return collection && collection->Contains(item);
}

void VirtualItemShowcase::StartPurchase(PurchaseableObject* item) {
    // A balance equal to the cost is enough. The item must not be null, which the callers check.
    if (engine::WalletStore::For(GetRuntime()).Balance() < CoinPurchase::Cost(*item, LevelProgress::PlayerLevel())) return OfferMoreCoins(item);
    // Both marks are set before Buy because the wallet reports its change while Buy is still
    // running. FinishPurchase clears isPurchasing then, so finding it still set afterwards means
    // no change arrived.
    isPurchasing = true;
    purchasing_ = item;
    AnalyticsManager::SendEvent("ItemPurchased", GetRuntime().GetScenes().ActiveScene().Name(), item->PurchasedID());
    // The one way every shop buys; its wallet change finishes the purchase.
    if (!CoinPurchase::Buy(*item, LevelProgress::PlayerLevel()) || isPurchasing) {
        // The wallet took nothing (the item cannot be sold, the save refused it): a later change must not finish it.
        engine::Log::Warning("items", "the purchase of " + item->PurchasedID() + " changed nothing");
        isPurchasing = false;
        purchasing_.Reset();
    }
}

// The item supplies just the picture here; accepting opens the coins panel and does not resume the
// purchase.
void VirtualItemShowcase::OfferMoreCoins(PurchaseableObject* item) {
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("items", "not enough coins for " + item->PurchasedID() + ", and no dialog to say so");
        return;
    }
    const ItemDefinition* definition = item->IAPObject();
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_NotEnoughCoins"), definition ? definition->icon : "", PhraseBuilder("Dialog_GetMoreCoins"),
                                true, [](ButtonClickType result) {
                                    if (result != ButtonClickType::ACCEPT) return;
                                    if (ICoinsPanel* coins = Provided<ICoinsPanel>())
                                        coins->OpenPanel();
                                    else
                                        engine::Log::Info("items", "no coins panel to open");
                                });
}

void VirtualItemShowcase::FinishPurchase() {
    PurchaseableObject* bought = purchasing_.Get();
    // The usual way out for wallet changes that do not belong to a purchase started here.
    if (!isPurchasing || !bought) {
        engine::Log::Debug("items", "no selection");
        return;
    }
    // The first change of a purchase already shows the item owned: finish on it, with the item
    // that was bought, whatever the showcase shows now.
    isPurchasing = false;
    // The marks are cleared before the panel is refreshed, so further wallet changes from the same
    // purchase stop at the check above. The local pointer still names the item.
    purchasing_.Reset();
    if (IMenuAudio* sound = Provided<IMenuAudio>()) sound->PlayCoinAudio();
    BaseItemCollection* collection = currentObjects.Get();
    // If the child has moved to another collection, the item shown there is refreshed without
    // selecting the bought one. With the showcase closed, just the coin sound plays.
    if (collection && collection->Contains(bought))
        ShowcaseItem(bought, true);
    else if (WorldObject* shown = currentObject.Get(); shown && collection)
        ShowcaseItem(shown, false);
}

void VirtualItemShowcase::SetVisible(bool visible) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Alpha alone would leave an invisible panel that still catches touches, so all three settings
    // change together.
    group->Alpha(visible ? 1.0f : 0.0f);
    group->Interactable(visible);
    group->BlocksRaycasts(visible);
}

void VirtualItemShowcase::SetWobbleEffect(bool on) {
    if (ButtonWobble* wobble = playWobbleEffect.Get()) wobble->Enabled(on);
}
