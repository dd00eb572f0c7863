/*
 * Offers a single item for coins from a button, outside the showcase. A tap builds the offer from
 * a copy of the definition, and accepting it runs Pay with the cost named in the dialog. Pay
 * checks the balance, takes the coins and then reports the sale; too few coins lead to the coins
 * panel.
 */
#include "game/economy/unlocks/ItemUnlockButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/CoinPurchase.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/providers/ICoinsPanel.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/progress/LevelProgress.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/ComingSoon.h"
#include "game/ui/panels/ButtonSound.h"

namespace {

// Returns null, after a warning, when there is no dialog creator; the callback is then never
// called.
DialogBox* Ask(const PhraseBuilder& headline, const std::string& icon, const char* button, bool showClose,
               DialogBox::ClickCallback callback) {
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("items", "no dialogs to offer an item in");
        return nullptr;
    }
    return dialogs->CreateNewDialogBox(headline, icon, PhraseBuilder(button), showClose, std::move(callback));
}

void SendToCoins() {
    // Without a coins panel the child at least gets a message.
    if (ICoinsPanel* coins = engine::Runtime::Current().Get<ICoinsPanel>())
        coins->OpenPanel();
    else
        Ask(PhraseBuilder("Dialog_NotEnoughCoins"), "art/ui/coin.svg", "OK", false, {});
}

}  // namespace

void ItemUnlockButton::SetItem(const ItemDefinition& definition) {
    item = definition;
    if (engine::Image* picture = image.Get()) picture->sprite = definition.icon;
    if (engine::LocalizedText* name = text.Get()) name->SetParams(definition.id);
    if (ComingSoonBadge* soon = comingSoon.Get()) soon->SetScene(definition.scene);
}

void ItemUnlockButton::OnClickHandle() {
    PlayButtonSound();
    if (!item || ComingSoon::StopsAt(GetRuntime(), item->scene)) return;
    // A copy, because the answer comes later and SetItem may have replaced the item by then.
    const ItemDefinition definition = *item;
    if (engine::WalletStore::For(GetRuntime()).IsOwned(definition.id)) {
        Ask(PhraseBuilder("Dialog_YouAlreadyOwnItem"), definition.icon, "OK", false, {});
        return;
    }
    // An item without an unlock level counts as level 0.
    const int target = definition.unlockLevel.value_or(0);
    // For price 100 and unlock level 5, the cost is 200 at level 3 and 100 from level 5 on.
    const int cost = CoinPurchase::Cost(definition.price, definition.unlockLevel, LevelProgress::PlayerLevel());
    const bool early = LevelProgress::PlayerLevel() < target;
    const PhraseBuilder headline = early ? PhraseBuilder("Dialog_LockedItemText", {target, cost})
                                         : PhraseBuilder("Dialog_BuyForCoinsAmount", {cost});
    const engine::Ref<ItemUnlockButton> self(this);
    // The cost is captured, so the child pays the amount shown even after rising a level while the
    // dialog is up.
    Ask(headline, definition.icon, early ? "OK" : "Dialog_Buy", true, [self, definition, cost](ButtonClickType click) {
        if (click == ButtonClickType::ACCEPT && self) self->Pay(definition, cost);
    });
}

// A consumable is handed over with its usesPerPurchase count, other kinds as one.
void ItemUnlockButton::Pay(const ItemDefinition& definition, int cost) {
    engine::WalletStore& wallet = engine::WalletStore::For(GetRuntime());
    if (wallet.Balance() < cost) {
        engine::Log::Info("items", "not enough coins for " + definition.id);
        SendToCoins();
        return;
    }
    // The coins and the item in one commit: the child never pays for an item not handed over.
    if (!CoinPurchase::Pay(definition.id, definition.kind == ItemKind::Consumable ? definition.usesPerPurchase : 1, cost)) return;
    // An item that costs nothing makes no coin sound.
    if (cost > 0)
        if (IMenuAudio* menu = GetRuntime().Get<IMenuAudio>()) menu->PlayCoinAudio();
    // Reached after a successful payment, so refused ones are not counted.
    AnalyticsManager::SendEvent("ItemPurchased", GetRuntime().GetScenes().ActiveScene().Name(), definition.id);
}
