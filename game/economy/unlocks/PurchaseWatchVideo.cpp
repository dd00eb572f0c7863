/*
 * Offers the food on show in exchange for watching a video and gives it when the video completes.
 * The showcase calls SetFreeItem for each object it shows, and OnClick and OnAdComplete work on
 * the item stored there.
 */
#include "game/economy/unlocks/PurchaseWatchVideo.h"

#include "engine/core/Log.h"
#include "game/economy/showcase/IFoodFill.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/ButtonSound.h"

namespace {
std::string IconOf(PurchaseableObject* item) {
    const ItemDefinition* definition = item ? item->IAPObject() : nullptr;
    return definition ? definition->icon : "";
}
}  // namespace

void PurchaseWatchVideo::SetFreeItem(PurchaseableObject* shown) {
    item = shown;
    const auto* food = dynamic_cast<const IFoodFill*>(shown);
    // A null item fails the food test first, so shown is not dereferenced.
    SetCheck(food && food->PurchasableByRewardVideo() && shown->IsForSale());
}

void PurchaseWatchVideo::OnClick() {
    PlayButtonSound();
    Offer(IconOf(item.Get()));
}

void PurchaseWatchVideo::OnAdComplete() {
    PurchaseableObject* food = item.Get();
    if (!food) {
        engine::Log::Info("ads", "the video closed with no food to give");
        return;
    }
    // Given as the child is told, so a game ended with the dialog up keeps the food.
    if (food->Purchase(0)) food->OnPurchase();
    // Giving the food does not wait for this dialog, so its callback is empty.
    if (DialogBoxCreator* dialogs = DialogBoxCreator::Instance())
        dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_YouEarned"), IconOf(food), PhraseBuilder("Claim"), true, {});
}
