/*
 * Shows a task's reward on its row, switches the row between open and done, announces a win and
 * pays it. The same `coins` goes into the label, the dialog and the wallet, while what a claim
 * does is left to the caller's onClaim.
 */
#include "game/economy/rewards/RewardTask.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/PhraseBuilder.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

void RewardTask::OnCreate() {
    if (engine::Text* text = pirceUI.Get()) text->SetText(std::to_string(coins));
}

void RewardTask::SetActive(bool active) {
    active_ = active;
    if (engine::Button* b = button.Get()) b->Interactable(active);
    if (engine::GameObject* p = price.Get()) p->SetActive(active);
    if (engine::GameObject* c = claimed.Get()) c->SetActive(!active);
}

void RewardTask::ShowWonDialog(const std::string& picture, std::function<void()> onClaim) {
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("rewards", "no dialogs to announce the reward of " + Host().Name() + "; it is paid at once");
        // Runs before this method returns, so a caller must set its own state first, as
        // ExternalURLReward does with claimWaiting_.
        onClaim();
        return;
    }
    const PhraseBuilder headline("Dialog_YouWonCoinsAmount", {coins});
    auto claim = [onClaim = std::move(onClaim)](ButtonClickType result) {
        // No close button: the back key answers ACCEPT too, so every ending claims.
        if (result == ButtonClickType::ACCEPT) onClaim();
    };
    if (picture.empty())
        dialogs->CreateNewDialogBox(headline, PhraseBuilder("Claim"), false, std::move(claim));
    else
        dialogs->CreateNewDialogBox(headline, picture, PhraseBuilder("Claim"), false, std::move(claim));
}

// `record` goes to the wallet with the payment instead of being run here, so a caller's mark can
// share one commit with the coins.
bool RewardTask::Credit(const std::function<void()>& record) {
    return engine::WalletStore::For(GetRuntime()).AddFunds(engine::WalletStore::COINS, coins, record);
}
