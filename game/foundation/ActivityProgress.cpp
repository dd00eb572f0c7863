/*
 * Pays for a completed activity and keeps the stored progress in step with the payment. Completion
 * hands the wallet the coins together with the write of the full value, and SaveData holds back a
 * full value that was not paid.
 */
#include "game/foundation/ActivityProgress.h"

#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/LocalStorage.h"

void ActivityProgress::OnCreate() {
    FillProgress::OnCreate();
    // After the load, so a value that was already complete pays nothing again.
    complete_ = OnComplete.Listen(this, &ActivityProgress::OnActivtyComplete);
}

void ActivityProgress::OnActivtyComplete() {
    completionPaid_ = engine::WalletStore::For(GetRuntime()).AddFunds(engine::WalletStore::COINS, COMPLETION_COINS,
                                                                     [this] { SaveValue(1.0f); });
}

void ActivityProgress::SaveData() {
    // Dropping below full clears the mark, so the next completion needs its own payment.
    if (GetVal() < 1.0f) completionPaid_ = false;
    else if (!completionPaid_) return;
    FillProgress::SaveData();
}

void ActivityProgress::SaveValue(float value) { LocalStorage::SetFloat(Key(), value); }

void ActivityProgress::LoadData() {
    CompletedStatus(LocalStorage::GetFloat(Key(), DefaultValue()));
    tempCompletedStatus = 0.0f;
}
